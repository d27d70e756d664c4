// The game folders opened lately, newest first, kept in the store under the
// program's key as "RecentFolders" (one folder a line), beside the sixteen
// saved choices and without touching them.
#pragma once

#include <QString>
#include <QStringList>

namespace vra::platform {

class SettingsStore;

inline const QString kRecentFoldersValue = QStringLiteral("RecentFolders");
inline constexpr int kMaxRecentFolders = 8;

QStringList ReadRecentFolders(const SettingsStore& store);
// Puts the folder first (once: a trailing separator does not make another
// entry) and keeps at most kMaxRecentFolders. Not flushed. A path that is not
// UTF-8 text is not kept (a note on standard error says so).
void RememberRecentFolder(SettingsStore& store, const QString& folder);

}  // namespace vra::platform
