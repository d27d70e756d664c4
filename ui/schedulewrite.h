// Writing a file the schedule window exports (CSV, PNG) so that a failure
// never costs the file that was there: the bytes go to a temporary file in the
// same folder, every write is checked, the data is flushed to the disk, and
// only then is the temporary file renamed over the old one.
#pragma once

#include <QByteArray>
#include <QString>

namespace vra::ui {

// False, with *error set to the reason ("No space left on device"), when the
// file could not be written; an old file of that name is then unchanged and
// no temporary file is left behind.
bool WriteFileChecked(const QString& path, const QByteArray& bytes, QString* error = nullptr);

}  // namespace vra::ui
