#include "app/HallOfFamePage.h"

#include "app/HelpWindow.h"
#include "app/StatisticsPage.h"
#include "app/Translations.h"
#include "play/Game.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace zimora {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

HallOfFamePage::HallOfFamePage(HelpWindow& form, Game& game)
    : QObject(&form), form_(form), game_(game), statistics_(new StatisticsPage(form, game)) {
    connect(form_.LayoutComboBox(), &QComboBox::currentIndexChanged, this,
            &HallOfFamePage::LayoutComboBoxChange);
    connect(form_.HallEdit1(), &QLineEdit::textEdited, this, &HallOfFamePage::SetHallOfFameName);
    connect(form_.ResetButton(), &QPushButton::clicked, this, &HallOfFamePage::ResetHighScores);
}

void HallOfFamePage::FillChooser() {
    filling_ = true;
    QComboBox* chooser = form_.LayoutComboBox();
    chooser->clear();
    const GameState& state = game_.State();
    for (const Message& caption : state.Scores.ChooserCaptions(game_.LayoutNames()))
        chooser->addItem(TranslatedText("Window", caption));
    chooser->setCurrentIndex(
        state.Scores.ChooserItem(state.ScoreColumn, state.Layouts.LayoutCount()));
    filling_ = false;
    statistics_->FillLayouts();
}

void HallOfFamePage::FillScoreList(int column) {
    const GameState& state = game_.State();
    filling_ = true;
    const ScoreTable& scores = state.Scores;
    form_.LayoutComboBox()->setCurrentIndex(
        scores.ChooserItem(column, state.Layouts.LayoutCount()));
    filling_ = false;

    QTreeWidget* list = form_.Scores();
    list->clear();
    list->headerItem()->setText(2, scores.Format(column) == ScoreFormat::TilesLeft
                                       ? Tr("Window", "Tiles left")
                                       : Tr("Window", "Time"));
    for (int rank = 1; rank <= kRanks; ++rank) {
        ScoreEntry entry = state.Scores.Entry(rank, column);
        if (!entry.WellFormed())
            entry = ScoreEntry::Placeholder(scores.Format(column), rank);
        auto* row = new QTreeWidgetItem(list);
        row->setText(0, QString::number(rank));
        row->setText(1, Text(entry.Name()));
        row->setText(2, QString::fromStdString(scores.ScoreText(column, entry.Result())));
        row->setText(3, QString::fromStdString(scores.ScoreText(column, entry.Malus())));
        row->setTextAlignment(0, Qt::AlignCenter);
        row->setTextAlignment(2, Qt::AlignCenter);
        row->setTextAlignment(3, Qt::AlignCenter);
        if (rank == state.ReachedRank && column == state.ScoreColumn) {
            QFont font = row->font(1);
            font.setItalic(true);
            for (int c = 0; c < 4; ++c)
                row->setFont(c, font);
        }
    }
}

void HallOfFamePage::Prepare() {
    const GameState& state = game_.State();
    FillScoreList(state.ScoreColumn);
    form_.HallEdit1()->setText(QString::fromStdString(state.Options.PlayerName));
    const bool entry = state.NameEntryMode;
    form_.LayoutComboBox()->setVisible(!entry);
    form_.ResetButton()->setVisible(!entry);
    form_.HallLabel1()->setVisible(entry);
    form_.HallEdit1()->setVisible(entry);
    if (entry) {
        const ScoreEntry& reached =
            state.Scores.Entry(std::clamp(state.ReachedRank, 1, kRanks), state.ScoreColumn);
        form_.HallLabel1()->setText(Tr("Window", "You reached rank #%1, %2 ! Your score : %3")
                                        .arg(state.ReachedRank)
                                        .arg(QString::fromStdString(state.Options.PlayerName))
                                        .arg(QString::fromStdString(state.Scores.ScoreText(
                                            state.ScoreColumn, reached.Result()))));
        form_.HallEdit1()->setFocus();
    }
    statistics_->Prepare();
}

void HallOfFamePage::LayoutComboBoxChange(int item) {
    if (filling_ || item < 0)
        return;
    const GameState& state = game_.State();
    FillScoreList(state.Scores.ChooserColumn(item, state.Layouts.LayoutCount()));
}

void HallOfFamePage::SetHallOfFameName(const QString& text) {
    game_.SetHallOfFameName(text.toStdString());
    FillScoreList(game_.State().ScoreColumn);
}

void HallOfFamePage::ResetHighScores() {
    const int item = form_.LayoutComboBox()->currentIndex();
    if (item < 0)
        return;
    const GameState& state = game_.State();
    const int column = state.Scores.ChooserColumn(item, state.Layouts.LayoutCount());
    game_.ResetHighScores(column);
    FillScoreList(column);
}

} // namespace zimora
