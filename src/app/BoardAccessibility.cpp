#include "app/BoardAccessibility.h"

#include "app/BoardWidget.h"
#include "app/StatusLineWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zimora {

namespace {

// The place under the keyboard cursor: the board's one item while the cursor is on. It has no
// object of its own; the board's interface owns it through Qt's registry.
class PlaceAccessible final : public QAccessibleInterface {
  public:
    explicit PlaceAccessible(BoardSpeech* speech) : speech_(speech) {}

    bool isValid() const override { return speech_ != nullptr && speech_->Board() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return speech_->Board()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(speech_->Board());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return speech_->Place();
        case QAccessible::Description:
            return speech_->LastTold();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return speech_->PlaceScreenArea(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        state.focused = speech_->Board()->hasFocus();
        return state;
    }

  private:
    BoardSpeech* speech_;
};

class BoardAccessible final : public QAccessibleWidget {
  public:
    BoardAccessible(BoardWidget* board, BoardSpeech* speech)
        : QAccessibleWidget(board, QAccessible::List), speech_(speech) {
        place_ = new PlaceAccessible(speech);
        placeId_ = QAccessible::registerAccessibleInterface(place_);
    }
    ~BoardAccessible() override { QAccessible::deleteAccessibleInterface(placeId_); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return speech_->Name();
        case QAccessible::Value:
            return speech_->Place();
        case QAccessible::Description:
            return speech_->LastTold();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return HasPlace() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && HasPlace() ? place_ : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == place_ && HasPlace() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return HasPlace() && place_->rect().contains(x, y) ? place_ : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return HasPlace() && widget()->hasFocus() ? place_ : nullptr;
    }

  private:
    bool HasPlace() const { return !speech_->Place().isEmpty(); }

    BoardSpeech* speech_;
    PlaceAccessible* place_;
    QAccessible::Id placeId_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<BoardWidget*>(object)) {
        if (auto* speech = board->findChild<BoardSpeech*>(QString(), Qt::FindDirectChildrenOnly))
            return new BoardAccessible(board, speech);
        return nullptr;
    }
    // A value of the status line reads as a label whose name carries its caption.
    if (auto* field = qobject_cast<StatusField*>(object))
        return new QAccessibleWidget(field, QAccessible::StaticText);
    return nullptr;
}

void Notify(QObject* object, QAccessible::Event type, int child = -1) {
    QAccessibleEvent event(object, type);
    if (child >= 0)
        event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

BoardSpeech::BoardSpeech(BoardWidget* board, Sources sources)
    : QObject(board), sources_(std::move(sources)) {
    setObjectName("BoardSpeech");
}

BoardWidget* BoardSpeech::Board() const {
    return static_cast<BoardWidget*>(parent());
}

QRect BoardSpeech::PlaceScreenArea() const {
    const BoardWidget* board = Board();
    const QRect area = sources_.placeArea();
    const double zoom = board->Zoom();
    const QRect scaled(QPoint(qRound(area.left() * zoom), qRound(area.top() * zoom)),
                       QSize(qRound(area.width() * zoom), qRound(area.height() * zoom)));
    return scaled.translated(board->mapToGlobal(QPoint(0, 0)));
}

void BoardSpeech::CursorMoved() {
    if (!QAccessible::isActive())
        return;
    NoteNameChange();
    BoardWidget* board = Board();
    if (Place().isEmpty()) {
        if (board->hasFocus())
            Notify(board, QAccessible::Focus);
        return;
    }
    // The new name first, so that a reader speaks it as the focus arrives.
    Notify(board, QAccessible::NameChanged, 0);
    if (board->hasFocus())
        Notify(board, QAccessible::Focus, 0);
}

void BoardSpeech::Tell(const QString& text) {
    lastTold_ = text;
    if (!QAccessible::isActive())
        return;
    NoteNameChange();
    if (!Place().isEmpty())
        Notify(Board(), QAccessible::DescriptionChanged, 0);
    Notify(Board(), QAccessible::DescriptionChanged);
}

// A new game or layout renames the board.
void BoardSpeech::NoteNameChange() {
    const QString name = Name();
    if (name == lastName_)
        return;
    lastName_ = name;
    Notify(Board(), QAccessible::NameChanged);
}

void InstallBoardAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

} // namespace zimora
