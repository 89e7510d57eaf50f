#include "app/WelcomePanel.h"

#include "app/AppResources.h"
#include "app/ChromeColours.h"
#include "app/Translations.h"

#include <QApplication>

#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zimora {

namespace {

// The sizes the panel was built with, kept on each widget and layout so that every zoom starts
// from them and rounding never accumulates.
constexpr const char* kBuiltMargins = "zimoraBuiltMargins";
constexpr const char* kBuiltSpacing = "zimoraBuiltSpacing";
constexpr const char* kBuiltFont = "zimoraBuiltFont";
constexpr const char* kBuiltMinimumHeight = "zimoraBuiltMinimumHeight";
constexpr const char* kBuiltIcon = "zimoraBuiltIcon";

void RememberBuiltSizes(QWidget& panel) {
    for (QLayout* layout : panel.findChildren<QLayout*>()) {
        const QMargins m = layout->contentsMargins();
        layout->setProperty(kBuiltMargins, QVariantList{m.left(), m.top(), m.right(), m.bottom()});
        layout->setProperty(kBuiltSpacing, layout->spacing());
    }
    for (QWidget* child : panel.findChildren<QWidget*>()) {
        const QFont& font = child->font();
        child->setProperty(kBuiltFont,
                           font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
        child->setProperty(kBuiltMinimumHeight, child->minimumHeight());
        if (auto* button = qobject_cast<QPushButton*>(child))
            button->setProperty(kBuiltIcon, button->iconSize().width());
    }
}

// The panel's ground runs from a warm white at the top to a pale lavender at the bottom on a
// light desktop; on a dark one the same hues tint the desktop's own ground.
const QColor kParchmentTop(255, 250, 236), kParchmentBottom(226, 222, 244);

QColor Ground(const QColor& tint) {
    return TintedGround(tint, QApplication::palette().color(QPalette::Window));
}

} // namespace

// The colour of the ground at the middle of the panel, which its texts are measured against:
// the darker end on a light desktop, the lighter on a dark one, is within a few per cent of it.
QColor WelcomePanel::TextGround() {
    const QColor top = Ground(kParchmentTop), bottom = Ground(kParchmentBottom);
    return QColor((top.red() + bottom.red()) / 2, (top.green() + bottom.green()) / 2,
                  (top.blue() + bottom.blue()) / 2);
}

WelcomePanel::WelcomePanel(QWidget* parent) : QFrame(parent) {
    setObjectName("Welcome");
    setFixedSize(kWidth, kHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 8, 14, 12);
    layout->setSpacing(5);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    auto* welcome = new QLabel(Tr("Window", "Welcome to"), this);
    auto* name = new QLabel("Zimora !", this);
    for (auto [label, colour] :
         {std::pair{welcome, QColor(128, 0, 0)}, std::pair{name, QColor(0, 0, 128)}}) {
        label->setFont(PixelFont("Times New Roman", 29, false, true));
        SetOwnColour(*label, QPalette::WindowText, colour);
    }
    heading->addStretch();
    heading->addWidget(welcome);
    heading->addWidget(name);
    heading->addStretch();
    layout->addLayout(heading);

    std::array<QHBoxLayout*, kWelcomeGroups.size()> rows{};
    for (std::size_t g = 0; g < kWelcomeGroups.size(); ++g) {
        // The title is measured as soon as it is set: with its own font, not the window's.
        auto* group = new QGroupBox(this);
        group->setFont(PixelFont("Arial", 12, true));
        group->setTitle(Tr("Window", kWelcomeGroups[g]));
        SetOwnColour(*group, QPalette::WindowText, QColor(0, 0, 128));
        rows[g] = new QHBoxLayout(group);
        rows[g]->setContentsMargins(10, g + 1 == kWelcomeGroups.size() ? 8 : 4, 10, 6);
        rows[g]->setSpacing(10);
        layout->addWidget(group);
    }

    for (std::size_t i = 0; i < kWelcomeButtons.size(); ++i) {
        const WelcomeButtonEntry& item = kWelcomeButtons[i];
        const MenuEntry& entry = item.entry;
        auto* button = new QPushButton(Tr("Window", entry.caption), this);
        button->setObjectName(entry.item);
        const bool classic = i == 0;
        button->setFont(PixelFont("Arial", classic ? 15 : 12, classic));
        button->setMinimumHeight(classic ? 34 : 25);
        button->setAutoDefault(false);
        button->setDefault(classic);
        button->setCursor(Qt::PointingHandCursor);
        const char* picture = entry.command == Command::Contents ? "button_help"
                              : entry.command == Command::Exit   ? "button_exit"
                              : classic                          ? "button_new"
                                                                 : nullptr;
        if (picture != nullptr)
            button->setIcon(BuiltinIcon(picture));
        rows[item.group]->addWidget(button, classic ? 3 : 2);
        connect(button, &QPushButton::clicked, this,
                [this, &entry] { emit CommandTriggered(&entry); });
        buttons_[i] = button;
    }
    RememberBuiltSizes(*this);
    FollowOwnColours(*this, TextGround());
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        if ((from != nullptr && isAncestorOf(from)) || (to != nullptr && isAncestorOf(to)))
            update();
    });
}

void WelcomePanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowOwnColours(*this, TextGround());
}

void WelcomePanel::SetZoom(double zoom) {
    zoom_ = zoom;
    const auto scaled = [zoom](const QVariant& size) {
        return static_cast<int>(std::lround(size.toInt() * zoom));
    };
    setFixedSize(scaled(kWidth), scaled(kHeight));
    for (QLayout* layout : findChildren<QLayout*>()) {
        const QVariantList m = layout->property(kBuiltMargins).toList();
        layout->setContentsMargins(scaled(m.value(0)), scaled(m.value(1)), scaled(m.value(2)),
                                   scaled(m.value(3)));
        layout->setSpacing(scaled(layout->property(kBuiltSpacing)));
    }
    for (QWidget* child : findChildren<QWidget*>()) {
        QFont font = child->font();
        font.setPixelSize(std::max(1, scaled(child->property(kBuiltFont))));
        child->setFont(font);
        child->setMinimumHeight(scaled(child->property(kBuiltMinimumHeight)));
    }
    for (QPushButton* button : buttons_) {
        const int icon = scaled(button->property(kBuiltIcon));
        button->setIconSize(QSize(icon, icon));
    }
    update();
}

void WelcomePanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    buttons_[0]->setFocus(Qt::OtherFocusReason);
}

void WelcomePanel::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    // The window's focus, also while another window is active: it comes back on activation.
    const QWidget* focus = window()->focusWidget();
    if (focus != nullptr && isAncestorOf(focus))
        parentWidget()->setFocus(Qt::OtherFocusReason);
}

QPushButton* WelcomePanel::Button(Command command) const {
    for (std::size_t i = 0; i < kWelcomeButtons.size(); ++i)
        if (kWelcomeButtons[i].entry.command == command)
            return buttons_[i];
    return nullptr;
}

void WelcomePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = 1.5 * zoom_;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath outline;
    outline.addRoundedRect(area, 10 * zoom_, 10 * zoom_);
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, Ground(kParchmentTop));
    gradient.setColorAt(1.0, Ground(kParchmentBottom));
    painter.fillPath(outline, gradient);
    painter.setPen(QPen(Readable(QColor(60, 40, 110), TextGround()), 3 * zoom_));
    painter.drawPath(outline);

    // The button the keyboard is on, once the keyboard has moved it, wears a ring in the
    // desktop's highlight, as clear as a text on the panel: the style's own thin frame is lost
    // on the panel's ground.
    const auto focused = std::find_if(buttons_.begin(), buttons_.end(),
                                      [](const QPushButton* button) { return button->hasFocus(); });
    if (focused == buttons_.end() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    const double width = std::max(2.0, 2.5 * zoom_);
    const QRectF button((*focused)->mapTo(this, QPoint(0, 0)), QSizeF((*focused)->size()));
    painter.setPen(QPen(Readable(palette().color(QPalette::Highlight), TextGround()), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(button.adjusted(-width, -width, width, width), 3 * zoom_, 3 * zoom_);
}

} // namespace zimora
