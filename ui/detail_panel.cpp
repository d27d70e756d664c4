/*
 * Builds the technology detail panel's labels on a client widget and fills them from the
 * catalogue. The constructor creates every label as a child of client, stacks them in creation
 * order, and registers each one with NamedControls under a fixed name. ShowTech fills the name,
 * historical year, picture and up to five component rows for one catalogue position. Clear empties
 * those labels, and SetResultText and SetNoResultReason fill the result's place. The panel keeps a
 * reference to the catalogue, so the catalogue must outlive it.
 */
#include "ui/detail_panel.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

#include "gamedata/game_folder.h"
#include "research/model.h"
#include "ui/artwork.h"
#include "ui/game_text.h"
#include "ui/named_controls.h"
#include "ui/pictures.h"

namespace vra::ui {

namespace {

// Game texts are shown as they are: plain text, "&" and "<" included.
QLabel* ColouredLabel(QWidget* parent, const QColor& colour) {
    // The parent owns the label, so Qt deletes it together with the client widget.
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    // The text colour is set through the palette's WindowText role on a copy of the label's
    // palette, and the copy is then applied.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

}  // namespace

// Client is the QObject parent, so the panel is destroyed with client, along with all the labels
// it creates there.
TechDetailPanel::TechDetailPanel(const Catalogue& catalogue, NamedControls& controls, QWidget* client)
    : QObject(client), catalogue_(catalogue) {
    // Created back to front: later widgets are drawn over earlier ones.
    imgTechBackground = new QLabel(client);
    imgTechBackground->setScaledContents(true);
    imgTechBackground->setPixmap(TechBackgroundPicture());
    timgTechDetailBackground = new QLabel(client);
    timgTechDetailBackground->setScaledContents(true);
    timgTechDetail = new QLabel(client);
    timgTechDetail->setScaledContents(true);

    const QColor white(255, 255, 255);
    lblTech = ColouredLabel(client, white);
    QFont techFont = lblTech->font();
    techFont.setPixelSize(16);  // 12 points at 96 dots per inch
    techFont.setBold(true);
    lblTech->setFont(techFont);
    lblTech->setWordWrap(true);
    lblTech->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResearchFinished = ColouredLabel(client, white);
    QFont bold = lblResearchFinished->font();
    bold.setBold(true);
    lblResearchFinished->setFont(bold);
    // In the result's place, while there is none (the result label stays empty).
    lblNoResultReason = ColouredLabel(client, QColor(255, 224, 160));
    // Starts hidden, and only SetNoResultReason with a non-empty text shows it.
    lblNoResultReason->hide();
    lblHistoricalYear = ColouredLabel(client, white);
    for (int k = 0; k < 5; ++k) {
        lblComponentDifficulty[k] = ColouredLabel(client, white);
        imgComponent[k] = new QLabel(client);
        lblComponent[k] = new QLabel(client);  // transparent, carries the tool tip
        lblComponentName[k] = ColouredLabel(client, QColor(224, 224, 224));
    }

    controls.Register(QStringLiteral("imgTechBackground"), imgTechBackground);
    controls.Register(QStringLiteral("timgTechDetailBackground"), timgTechDetailBackground);
    controls.Register(QStringLiteral("timgTechDetail"), timgTechDetail);
    controls.Register(QStringLiteral("lblTech"), lblTech);
    controls.Register(QStringLiteral("lblResearchFinished"), lblResearchFinished);
    controls.Register(QStringLiteral("lblNoResultReason"), lblNoResultReason);
    controls.Register(QStringLiteral("lblHistoricalYear"), lblHistoricalYear);
    for (int k = 0; k < 5; ++k) {
        // Registered names count from 1, so k = 0 registers "lblComponentDifficulty(1)" and k = 4
        // registers "lblComponentDifficulty(5)".
        const QString n = QString::number(k + 1);
        controls.Register(QStringLiteral("lblComponentDifficulty(%1)").arg(n), lblComponentDifficulty[k]);
        controls.Register(QStringLiteral("imgComponent(%1)").arg(n), imgComponent[k]);
        controls.Register(QStringLiteral("lblComponent(%1)").arg(n), lblComponent[k]);
        controls.Register(QStringLiteral("lblComponentName(%1)").arg(n), lblComponentName[k]);
    }
}

void TechDetailPanel::Clear() {
    // imgTechBackground is left out, so the panel's background picture survives Clear.
    for (QLabel* label : {timgTechDetailBackground, timgTechDetail, lblTech, lblResearchFinished, lblHistoricalYear}) {
        label->clear();
    }
    for (size_t k = 0; k < 5; ++k) {
        lblComponentDifficulty[k]->clear();
        imgComponent[k]->clear();
        // lblComponent shows nothing of its own, so clearing its tool tip is all there is to
        // reset.
        lblComponent[k]->setToolTip(QString());
        lblComponentName[k]->clear();
    }
}

void TechDetailPanel::SetResultText(const QString& text) { lblResearchFinished->setText(text); }

void TechDetailPanel::SetNoResultReason(const QString& reason) {
    lblNoResultReason->setText(reason);
    lblNoResultReason->setToolTip(reason);  // the whole sentence where the place is too narrow
    // An empty reason hides the label. Any other text shows it.
    lblNoResultReason->setVisible(!reason.isEmpty());
}

void TechDetailPanel::SetCategoryBackground(const QPixmap& picture) { timgTechDetailBackground->setPixmap(picture); }

bool TechDetailPanel::ShowTech(int index) {
    const auto& cat = catalogue_;
    const TechEntry* found = cat.FindTechAt(index);
    // With no entry at that position, every label keeps what it showed before.
    if (!found) return false;
    const TechEntry& tech = *found;

    lblTech->setText(FromGame(tech.Name));
    QString year = FromGame(cat.Localise("PRIMARYYEAR", false));
    // Each "%d" in the localised text, and each "%D" because the match ignores case, becomes the
    // year, for example 1938.
    year.replace(QStringLiteral("%d"), QString::number(tech.Year), Qt::CaseInsensitive);
    lblHistoricalYear->setText(year);

    // The file name comes from the technology's id, so id 5010 gives
    // "GFX\Interface\tech\5010.bmp". noimage.bmp is passed as the other picture.
    LoadGamePicture(timgTechDetail, cat.Folder, "GFX\\Interface\\tech\\" + std::to_string(tech.Id) + ".bmp",
                    "GFX\\Interface\\tech\\noimage.bmp", /*transparentGreen=*/true);

    // A technology with fewer than five components shows the rows it has.
    const auto components = vra::TechComponents(cat.Techs, index);
    // Rows past the component count are emptied, so a technology with fewer components leaves
    // nothing behind from the one shown before. Components past the fifth are not shown.
    for (size_t k = 0; k < 5; ++k) {
        if (k < components.size()) {
            const TechEntry& c = components[k];
            // The icon key is the component type with "1" appended, so "artillery" becomes
            // "artillery1". A null icon empties the picture.
            const QPixmap* icon = ComponentIcon(c.ComponentType + "1");
            if (icon)
                imgComponent[k]->setPixmap(*icon);
            else
                imgComponent[k]->clear();
            // The tool tip is the localised text for "RT_" plus the upper-cased type, for example
            // "RT_ARTILLERY".
            lblComponent[k]->setToolTip(FromGame(cat.Localise("RT_" + vra::UpperCase(c.ComponentType), false)));
            lblComponentDifficulty[k]->setText(QString::number(c.Difficulty));
            QString name = FromGame(c.Name);
            // Components marked DoubleTime get " (×2)" after their name.
            if (c.DoubleTime) name += QStringLiteral(" (\u00D72)");
            lblComponentName[k]->setText(name);
        } else {
            imgComponent[k]->clear();
            lblComponent[k]->setToolTip(QString());
            lblComponentDifficulty[k]->clear();
            lblComponentName[k]->clear();
        }
    }
    return true;
}

// The name is read back from the label, so it is empty after Clear and before any ShowTech.
QString TechDetailPanel::TechName() const { return lblTech->text(); }

}  // namespace vra::ui
