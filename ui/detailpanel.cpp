/*
 * Builds the same technology detail panel, tied to frmMain rather than to a catalogue and a
 * control registry. The constructor creates the labels as children of client and registers each
 * one through main.RegisterControl. ShowTechDetail takes both the catalogue and the technology
 * position from main when it is called, then fills the name, year, picture and five component
 * rows. After filling, it asks main to refresh specialties and recalculate when the team panel has
 * a selected position above zero. The panel holds a reference to main, so main must outlive it.
 */
#include "ui/detailpanel.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

#include "gamedata/gamefolder.h"
#include "research/model.h"
#include "ui/artwork.h"
#include "ui/frmMain.h"
#include "ui/gametext.h"
#include "ui/pictures.h"
#include "ui/teampanel.h"

namespace vra::ui {

namespace {

// Game texts are shown as they are: plain text, "&" and "<" included.
QLabel* ColouredLabel(QWidget* parent, const QColor& colour) {
    // The parent owns the label, so Qt deletes it together with the client widget.
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

}  // namespace

// Only main_ is kept. The catalogue is fetched from it on each ShowTechDetail.
TechDetailPanel::TechDetailPanel(frmMain& main, QWidget* client) : QObject(client), main_(main) {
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
    // This panel has no separate label for a missing-result reason. Only lblResearchFinished
    // carries the result.
    lblHistoricalYear = ColouredLabel(client, white);
    for (int k = 0; k < 5; ++k) {
        lblComponentDifficulty[k] = ColouredLabel(client, white);
        imgComponent[k] = new QLabel(client);
        lblComponent[k] = new QLabel(client);  // transparent, carries the tool tip
        lblComponentName[k] = ColouredLabel(client, QColor(224, 224, 224));
    }

    main.RegisterControl(QStringLiteral("imgTechBackground"), imgTechBackground);
    main.RegisterControl(QStringLiteral("timgTechDetailBackground"), timgTechDetailBackground);
    main.RegisterControl(QStringLiteral("timgTechDetail"), timgTechDetail);
    main.RegisterControl(QStringLiteral("lblTech"), lblTech);
    main.RegisterControl(QStringLiteral("lblResearchFinished"), lblResearchFinished);
    main.RegisterControl(QStringLiteral("lblHistoricalYear"), lblHistoricalYear);
    for (int k = 0; k < 5; ++k) {
        // Registered names count from 1, so k = 0 registers "imgComponent(1)".
        const QString n = QString::number(k + 1);
        main.RegisterControl(QStringLiteral("lblComponentDifficulty(%1)").arg(n), lblComponentDifficulty[k]);
        main.RegisterControl(QStringLiteral("imgComponent(%1)").arg(n), imgComponent[k]);
        main.RegisterControl(QStringLiteral("lblComponent(%1)").arg(n), lblComponent[k]);
        main.RegisterControl(QStringLiteral("lblComponentName(%1)").arg(n), lblComponentName[k]);
    }
}

void TechDetailPanel::Clear() {
    // imgTechBackground is left out, so the background picture survives Clear.
    for (QLabel* label : {timgTechDetailBackground, timgTechDetail, lblTech, lblResearchFinished, lblHistoricalYear}) {
        label->clear();
    }
    for (size_t k = 0; k < 5; ++k) {
        lblComponentDifficulty[k]->clear();
        imgComponent[k]->clear();
        lblComponent[k]->setToolTip(QString());
        lblComponentName[k]->clear();
    }
}

void TechDetailPanel::SetResultText(const QString& text) { lblResearchFinished->setText(text); }

void TechDetailPanel::SetCategoryBackground(const QPixmap& picture) {
    timgTechDetailBackground->setPixmap(picture);
}

void TechDetailPanel::ShowTechDetail() {
    const auto& cat = main_.catalogue();
    // The position is read at call time, so CurrentTechIndex must already hold the wanted
    // technology.
    const int index = main_.CurrentTechIndex;
    const TechEntry* found = cat.FindTechAt(index);
    // With no entry, labels keep their old content and no recalculation happens.
    if (!found) return;
    const TechEntry& tech = *found;

    lblTech->setText(FromGame(tech.Name));
    QString year = FromGame(cat.Localise("PRIMARYYEAR", false));
    // Each "%d" or "%D" in the localised text becomes the year, for example 1938.
    year.replace(QStringLiteral("%d"), QString::number(tech.Year), Qt::CaseInsensitive);
    lblHistoricalYear->setText(year);

    // For example, id 5010 loads "GFX\Interface\tech\5010.bmp", with noimage.bmp passed as the
    // other picture.
    LoadGamePicture(timgTechDetail, cat.Folder, "GFX\\Interface\\tech\\" + std::to_string(tech.Id) + ".bmp",
                    "GFX\\Interface\\tech\\noimage.bmp", /*transparentGreen=*/true);

    // A technology with fewer than five components shows the rows it has.
    const auto components = vra::TechComponents(cat.Techs, index);
    // Rows past the component count are emptied, so no row from the previous technology stays
    // visible.
    for (size_t k = 0; k < 5; ++k) {
        if (k < components.size()) {
            const TechEntry& c = components[k];
            // Component type "artillery" looks up icon "artillery1". A null icon empties the
            // picture.
            const QPixmap* icon = ComponentIcon(c.ComponentType + "1");
            if (icon) imgComponent[k]->setPixmap(*icon);
            else imgComponent[k]->clear();
            // The tool tip is the localised "RT_" plus the upper-cased type, for example
            // "RT_ARTILLERY".
            lblComponent[k]->setToolTip(FromGame(cat.Localise("RT_" + vra::UpperCase(c.ComponentType), false)));
            lblComponentDifficulty[k]->setText(QString::number(c.Difficulty));
            QString name = FromGame(c.Name);
            if (c.DoubleTime) name += QStringLiteral(" (\u00D72)");
            lblComponentName[k]->setText(name);
        } else {
            imgComponent[k]->clear();
            lblComponent[k]->setToolTip(QString());
            lblComponentDifficulty[k]->clear();
            lblComponentName[k]->clear();
        }
    }

    // A selected position of 0 or below ends here, leaving the result label as it was. Otherwise
    // specialties are refreshed first and Recalculate runs second.
    if (main_.teamPanel()->SelectedTeamPosition() <= 0) return;
    main_.RefreshSpecialties();
    main_.Recalculate();
}

}  // namespace vra::ui
