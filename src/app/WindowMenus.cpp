#include "app/WindowMenus.h"

#include "app/AppResources.h"
#include "app/TitledMenu.h"
#include "app/Translations.h"
#include "editor/LayoutEditor.h"
#include "platform/TranslatableText.h"
#include "play/GameState.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenuBar>

#include <algorithm>
#include <span>
#include <vector>

namespace zimora {

namespace {

struct EditorMenuEntry {
    const char* item;
    const char* caption;
    const char* shortcut;
    // Each Move Board command also answers Ctrl and the arrow key of its direction.
    const char* arrowShortcut;
    void (*run)(LayoutEditor& editor);
};

using D = LayoutEditor::Direction;

constexpr EditorMenuEntry kExitMenu[] = {
    {"Saveandexit", ZIMORA_TEXT("Menu", "&Save"), "", "", [](LayoutEditor& e) { e.Save(); }},
    {"Saveasandexit", ZIMORA_TEXT("Menu", "Save &as..."), "", "",
     [](LayoutEditor& e) { e.SaveAs(); }},
    {"Cancel1", ZIMORA_TEXT("Menu", "&Try it"), "", "", [](LayoutEditor& e) { e.TryIt(); }},
    {nullptr, nullptr, "", "", nullptr},
    {"Cancel2", ZIMORA_TEXT("Menu", "E&xit"), "", "", [](LayoutEditor& e) { e.Exit(); }},
};

constexpr EditorMenuEntry kMoveMenu[] = {
    {"Movetoleft1", ZIMORA_TEXT("Menu", "Move to &left <"), "Ctrl+S", "Ctrl+Left",
     [](LayoutEditor& e) { e.Move(D::Left); }},
    {"Movetoright1", ZIMORA_TEXT("Menu", "Move to &right >"), "Ctrl+D", "Ctrl+Right",
     [](LayoutEditor& e) { e.Move(D::Right); }},
    {"Movetotop1", ZIMORA_TEXT("Menu", "Move to &top /\\"), "Ctrl+E", "Ctrl+Up",
     [](LayoutEditor& e) { e.Move(D::Up); }},
    {"Movetobottom1", ZIMORA_TEXT("Menu", "Move to &bottom \\/"), "Ctrl+X", "Ctrl+Down",
     [](LayoutEditor& e) { e.Move(D::Down); }},
};

// One drop-down menu of the bar from a table: a separator for an entry without an item, else
// an item named and captioned from its entry, which `bind` gives its shortcuts and its command.
template <typename Entry, typename Bind>
TitledMenu* BuildMenu(QMenuBar* bar, const char* name, const char* caption,
                      std::span<const Entry> entries, Bind bind) {
    auto* menu = new TitledMenu(Tr("Menu", caption), bar);
    menu->setObjectName(name);
    menu->setFont(PixelFont("Arial", 12));
    for (const Entry& entry : entries) {
        if (entry.item == nullptr) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(Tr("Menu", entry.caption));
        action->setObjectName(entry.item);
        bind(entry, action);
    }
    return menu;
}

TitledMenu* BuildEditorMenu(QMenuBar* bar, const char* name, const char* caption,
                            std::span<const EditorMenuEntry> entries, LayoutEditor& editor) {
    return BuildMenu(
        bar, name, caption, entries, [bar, &editor](const EditorMenuEntry& entry, QAction* action) {
            if (entry.shortcut[0] != '\0')
                action->setShortcuts(
                    {QKeySequence(entry.shortcut), QKeySequence(entry.arrowShortcut)});
            const auto run = entry.run;
            QObject::connect(action, &QAction::triggered, bar, [run, &editor] { run(editor); });
        });
}

// The desktop's full-screen keys, less any that an item of the menus takes (F11 is About). A
// desktop that names none gets the one KDE names, which no item takes.
QList<QKeySequence> FullScreenKeys() {
    const auto taken = [](const QKeySequence& key) {
        for (const MenuDefinition& menu : kMainMenu)
            for (const MenuEntry& entry : menu.entries)
                if (entry.item != nullptr && (key == QKeySequence(entry.shortcut) ||
                                              key == QKeySequence(entry.otherShortcut)))
                    return true;
        return false;
    };
    QList<QKeySequence> keys;
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen))
        if (!taken(key))
            keys.append(key);
    if (keys.isEmpty())
        keys.append(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    return keys;
}

} // namespace

void WindowMenus::Build(QMenuBar* bar, LayoutEditor& editor, Runner run) {
    bar_ = bar;
    bar->setObjectName("MainMenu");
    bar->setFont(PixelFont("Arial", 12));

    // The commands whose items are choices, one checked at a time.
    std::array<std::pair<Command, QActionGroup*>, 4> groups{{
        {Command::Highlight, new QActionGroup(bar)},
        {Command::Background, new QActionGroup(bar)},
        {Command::Tileset, new QActionGroup(bar)},
        {Command::Zoom, new QActionGroup(bar)},
    }};
    layoutGroup_ = new QActionGroup(bar);

    const auto bind = [&](const MenuEntry& entry, QAction* action) {
        if (entry.shortcut[0] != '\0')
            action->setShortcut(QKeySequence(entry.shortcut));
        if (entry.otherShortcut[0] != '\0')
            action->setShortcuts({QKeySequence(entry.shortcut), QKeySequence(entry.otherShortcut)});
        if (entry.command == Command::FullScreen)
            action->setShortcuts(FullScreenKeys());
        if (entry.command == Command::ToggleOption || entry.command == Command::RandomSeed ||
            entry.command == Command::FullScreen)
            action->setCheckable(true);
        for (const auto& [command, group] : groups)
            if (entry.command == command) {
                action->setCheckable(true);
                action->setActionGroup(group);
            }
        actions_.insert(entry.item, action);
        const MenuEntry* bound = &entry;
        QObject::connect(action, &QAction::triggered, bar,
                         [run, bound] { run(bound->command, bound); });
    };
    for (std::size_t m = 0; m < kMainMenu.size(); ++m) {
        menus_[m] =
            BuildMenu(bar, kMainMenu[m].name, kMainMenu[m].caption, kMainMenu[m].entries, bind);
        bar->addMenu(menus_[m]);
    }
    editorMenus_ = {
        BuildEditorMenu(bar, "Editor1", ZIMORA_TEXT("Menu", "&Exit"), kExitMenu, editor),
        BuildEditorMenu(bar, "MoveBoard1", ZIMORA_TEXT("Menu", "&Move Board"), kMoveMenu, editor)};
    for (const MenuPicture& picture : kMenuPictures)
        actions_.value(picture.item)->setIcon(BuiltinIcon(picture.picture));
}

QAction* WindowMenus::LayoutItem(int number) const {
    if (number < 1 || number > static_cast<int>(layoutItems_.size()))
        return nullptr;
    return layoutItems_[number - 1];
}

TitledMenu* WindowMenus::MenuNamed(const char* name) const {
    for (TitledMenu* menu : menus_)
        if (menu->objectName() == QLatin1String(name))
            return menu;
    return nullptr;
}

void WindowMenus::AddLayoutItem(int number, const std::string& caption,
                                std::function<void()> chosen) {
    QAction* item = AddFileItem(*MenuNamed("LayoutMenu"), QString::fromStdString(caption));
    item->setObjectName(QStringLiteral("Layout%1").arg(number));
    item->setCheckable(true);
    item->setActionGroup(layoutGroup_);
    QObject::connect(item, &QAction::triggered, bar_, std::move(chosen));
    layoutItems_.push_back(item);
}

void WindowMenus::EnableCommand(Command command, bool enabled) {
    for (const MenuDefinition& menu : kMainMenu)
        for (const MenuEntry& entry : menu.entries)
            if (entry.item != nullptr && entry.command == command)
                actions_.value(entry.item)->setEnabled(enabled);
}

void WindowMenus::SyncChecks(const GameState& state, int background, int tileset, int zoom) {
    const GameOptions& o = state.Options;
    for (const MenuDefinition& menu : kMainMenu)
        for (const MenuEntry& entry : menu.entries) {
            if (entry.item == nullptr)
                continue;
            QAction* action = actions_.value(entry.item);
            switch (entry.command) {
            case Command::ToggleOption:
                action->setChecked(o.*entry.option);
                break;
            case Command::RandomSeed:
                action->setChecked(state.PlayingNumberedGame);
                break;
            case Command::Highlight:
                action->setChecked(entry.value == o.Highlight);
                break;
            case Command::Background:
                action->setChecked(entry.value == background);
                break;
            case Command::Tileset:
                action->setChecked(entry.value == tileset);
                break;
            case Command::Zoom:
                action->setChecked(entry.value == zoom);
                break;
            case Command::FullScreen:
                action->setChecked(bar_->window()->isFullScreen());
                break;
            default:
                break;
            }
        }
    if (QAction* layout = LayoutItem(state.CheckedLayout))
        layout->setChecked(true);
}

// Only the menus in the bar answer their shortcuts, so the editor's Ctrl+S and Ctrl+X never
// reach Shuffle and Stop.
void WindowMenus::ShowEditorMenus(bool open) {
    bar_->clear();
    if (open)
        for (TitledMenu* menu : editorMenus_)
            bar_->addMenu(menu);
    else
        for (TitledMenu* menu : menus_)
            bar_->addMenu(menu);
}

void WindowMenus::SetTitleStrips(bool visible) {
    for (TitledMenu* menu : menus_)
        menu->SetTitleStrip(visible);
    for (TitledMenu* menu : editorMenus_)
        menu->SetTitleStrip(visible);
}

void WindowMenus::SetPauseCaption(bool paused) {
    QAction* pause = actions_.value("Pause1");
    pause->setText(paused ? Tr("Menu", "&Continue") : Tr("Menu", "&Pause"));
    pause->setIcon(BuiltinIcon(paused ? "button_play" : "button_pause"));
}

namespace {

// The property that holds the name of a file item, which its caption shows.
constexpr const char* kFileName = "zimoraFileName";

int MnemonicKey(QChar c) {
    return c.toUpper().unicode();
}

// One step of a bipartite matching of items to keys: item `k` takes one of its keys, moving
// the item that holds it on to another of that item's keys where it can.
bool TakeKey(std::size_t k, const std::vector<std::vector<int>>& keys,
             std::vector<std::pair<int, std::size_t>>& owners, std::vector<int>& tried,
             std::vector<int>& chosen) {
    for (const int key : keys[k]) {
        if (std::find(tried.begin(), tried.end(), key) != tried.end())
            continue;
        tried.push_back(key);
        // By position: the search below may add owners.
        const auto owner =
            static_cast<std::size_t>(std::find_if(owners.begin(), owners.end(),
                                                  [key](const auto& o) { return o.first == key; }) -
                                     owners.begin());
        if (owner == owners.size()) {
            owners.emplace_back(key, k);
        } else if (TakeKey(owners[owner].second, keys, owners, tried, chosen)) {
            owners[owner].second = k;
        } else {
            continue;
        }
        chosen[k] = key;
        return true;
    }
    return false;
}

} // namespace

// Matches the file items to free keys afresh at each addition: an item added later may take
// a key from an earlier one that has others to choose from.
QAction* AddFileItem(QMenu& menu, const QString& name) {
    QAction* added = menu.addAction(QString());
    added->setProperty(kFileName, name);
    std::vector<int> fixed;
    std::vector<QAction*> items;
    std::vector<QString> names;
    for (QAction* action : menu.actions()) {
        if (const QVariant file = action->property(kFileName); file.isValid()) {
            items.push_back(action);
            names.push_back(file.toString());
        } else if (const QKeySequence m = QKeySequence::mnemonic(action->text()); !m.isEmpty()) {
            fixed.push_back(m[0].key());
        }
    }
    std::vector<std::vector<int>> keys;
    for (const QString& itemName : names) {
        std::vector<int>& own = keys.emplace_back();
        for (const QChar c : itemName)
            if (const int key = MnemonicKey(c);
                c.isLetterOrNumber() && std::find(fixed.begin(), fixed.end(), key) == fixed.end() &&
                std::find(own.begin(), own.end(), key) == own.end())
                own.push_back(key);
    }
    std::vector<std::pair<int, std::size_t>> owners;
    std::vector<int> chosen(items.size(), 0);
    std::vector<int> tried;
    for (std::size_t k = 0; k < items.size(); ++k) {
        tried.clear();
        TakeKey(k, keys, owners, tried, chosen);
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        QString caption;
        bool marked = chosen[k] == 0;
        for (const QChar c : names[k]) {
            if (!marked && c.isLetterOrNumber() && MnemonicKey(c) == chosen[k]) {
                caption += u'&';
                marked = true;
            }
            caption += c;
            if (c == u'&')
                caption += u'&';
        }
        items[k]->setText(caption);
    }
    return added;
}

} // namespace zimora
