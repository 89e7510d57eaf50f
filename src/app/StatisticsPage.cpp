#include "app/StatisticsPage.h"

#include "app/HelpWindow.h"
#include "app/Translations.h"
#include "games/GameTable.h"
#include "platform/TranslatableText.h"
#include "play/Game.h"
#include "scores/TimeText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zimora {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A table's heading in the player's language. The game table marks a game kept per layout by its
// name, among the names a screen reader says, and any other table by its Hall of Fame caption;
// the English names stay the keys of the statistics file.
QString Heading(const StatisticsTable& table) {
    return Tr(table.perLayout ? "Speech" : "Window", table.caption.c_str());
}

QTreeWidget* List(QWidget* parent, const char* name, const QStringList& headings) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHeaderLabels(headings);
    list->header()->setSectionsMovable(false);
    return list;
}

} // namespace

StatisticsPage::StatisticsPage(HelpWindow& form, Game& game)
    : QObject(&form), form_(form), game_(game) {
    form_.Pages()->addTab(MakePage(), Tr("Window", "Statistics"));
    for (const StatisticsTable& table : Tables())
        games_->addItem(Heading(table));
    connect(games_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            ShowTable();
    });
    connect(layouts_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            ShowTable();
    });
    connect(reset_, &QPushButton::clicked, this, &StatisticsPage::ResetTable);
    connect(resetAll_, &QPushButton::clicked, this, &StatisticsPage::ResetEverything);
}

QWidget* StatisticsPage::MakePage() {
    auto* page = new QWidget;
    page->setObjectName("GoStatistics");
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(8, 8, 8, 8);

    auto* left = new QVBoxLayout;
    games_ = new QComboBox(page);
    games_->setObjectName("StatisticsGameComboBox");
    layouts_ = new QComboBox(page);
    layouts_->setObjectName("StatisticsLayoutComboBox");
    layouts_->setMaxVisibleItems(16);
    counters_ = List(page, "StatisticsCounters", {"", ""});
    counters_->setHeaderHidden(true);
    counters_->setColumnWidth(0, 150);
    reset_ = new QPushButton(Tr("Window", "Reset"), page);
    reset_->setObjectName("StatisticsResetButton");
    resetAll_ = new QPushButton(Tr("Window", "Reset All"), page);
    resetAll_->setObjectName("StatisticsResetAllButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset_);
    buttons->addWidget(resetAll_);
    left->addWidget(games_);
    left->addWidget(layouts_);
    left->addWidget(counters_, 1);
    left->addLayout(buttons);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(Tr("Window", "Numbered games finished, newest first:"), page));
    deals_ = List(page, "StatisticsDeals",
                  {Tr("Window", "Game #"), Tr("Window", "Layout"), Tr("Window", "Deal"),
                   Tr("Window", "Best"), Tr("Window", "Date")});
    deals_->setColumnWidth(0, 56);
    deals_->setColumnWidth(1, 74);
    deals_->setColumnWidth(2, 68);
    deals_->setColumnWidth(3, 40);
    right->addWidget(deals_, 1);

    columns->addLayout(left, 5);
    columns->addLayout(right, 6);
    return page;
}

std::vector<StatisticsTable> StatisticsPage::Tables() const {
    const GameState& state = game_.State();
    const int layout = layouts_->currentIndex() + 1;
    return StatisticsTables(kGames, state.Scores.Section(layout, game_.LayoutNames()));
}

void StatisticsPage::FillLayouts() {
    filling_ = true;
    const int chosen = layouts_->currentIndex();
    layouts_->clear();
    for (const std::string& name : game_.LayoutNames())
        layouts_->addItem(Text(name));
    layouts_->setCurrentIndex(chosen);
    filling_ = false;
}

void StatisticsPage::Prepare() {
    const GameState& state = game_.State();
    filling_ = true;
    const int layout =
        state.ScoreColumn < kFirstGameColumn ? state.ScoreColumn : state.PreviousLayoutNumber;
    layouts_->setCurrentIndex(layout - 1);
    const std::string& last = game_.GameStatistics().LastTable().key;
    const std::vector<StatisticsTable> tables = Tables();
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (tables[i].key == last)
            games_->setCurrentIndex(static_cast<int>(i));
    if (games_->currentIndex() < 0)
        games_->setCurrentIndex(0);
    filling_ = false;
    ShowTable();
    ShowDeals();
}

void StatisticsPage::ShowTable() {
    const std::vector<StatisticsTable> tables = Tables();
    const int chosen = games_->currentIndex();
    counters_->clear();
    if (chosen < 0 || chosen >= static_cast<int>(tables.size()))
        return;
    const StatisticsTable& table = tables[chosen];
    layouts_->setEnabled(table.perLayout);
    const GameCounts* counts = game_.GameStatistics().Data().Find(table.key);
    for (const auto& [label, value] :
         StatisticsLines(table.kind, counts ? *counts : GameCounts{})) {
        auto* row = new QTreeWidgetItem(counters_);
        row->setText(0, TranslatedText("Window", label));
        row->setText(1, LocaleNumber(value));
        row->setTextAlignment(1, Qt::AlignRight);
    }
}

void StatisticsPage::ShowDeals() {
    deals_->clear();
    const std::vector<DealRecord>& deals = game_.GameStatistics().Data().Deals();
    for (auto deal = deals.rbegin(); deal != deals.rend(); ++deal) {
        auto* row = new QTreeWidgetItem(deals_);
        char buffer[16];
        row->setText(0, QString::number(deal->key.number));
        row->setText(1, Text(deal->key.layout));
        row->setText(2, (deal->key.winnable ? Tr("Window", "Winnable") : Tr("Window", "Random")) +
                            (deal->key.vertical ? " (V)" : ""));
        if (deal->key.vertical)
            row->setToolTip(2, Tr("Window", "Played with the vertical free rule"));
        row->setText(3, Text(TimeText(deal->bestSeconds, buffer)));
        row->setText(4, Text(DateText(deal->day)));
    }
}

void StatisticsPage::ResetTable() {
    const std::vector<StatisticsTable> tables = Tables();
    const int chosen = games_->currentIndex();
    if (chosen < 0 || chosen >= static_cast<int>(tables.size()))
        return;
    const StatisticsTable& table = tables[chosen];
    const Message question =
        table.perLayout
            ? Message(ZIMORA_TEXT("Message", "Do you really want to remove the statistics of %1 "
                                             "on %2 ?"))
                  .With(Heading(table).toStdString())
                  .With(layouts_->currentText().toStdString())
            : Message(ZIMORA_TEXT("Message", "Do you really want to remove the statistics of %1 ?"))
                  .With(Heading(table).toStdString());
    if (game_.Questions().AskOkCancel(ZIMORA_TEXT("Message", "Please confirm..."), question))
        game_.GameStatistics().Reset(table.key);
    ShowTable();
}

void StatisticsPage::ResetEverything() {
    if (game_.Questions().AskOkCancel(ZIMORA_TEXT("Message", "Please confirm..."),
                                      ZIMORA_TEXT("Message",
                                                  "Do you really want to remove all statistics "
                                                  "and the records of the numbered games ?")))
        game_.GameStatistics().ResetAll();
    ShowTable();
    ShowDeals();
}

} // namespace zimora
