#include "app/ToolBar.h"

#include "app/AppResources.h"
#include "app/ChromeColours.h"
#include "app/Translations.h"

#include <QApplication>

#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace zimora {

namespace {

// The row as it stands at the full width of the board and the side panel: its margins, and
// the gaps that hold the etched separators.
constexpr int kFullWidth = 796;
constexpr int kLeftMargin = kToolButtons.front().left;
constexpr int kRightMargin = kFullWidth - kToolButtons.back().left - kToolButtons.back().width;
// The narrowest a gap or the right margin gets before the buttons give up room of their own:
// the separator and a pixel of air on either side.
constexpr int kLeastGap = 4;
// The caption sizes tried, largest first, before the buttons show their pictures alone.
constexpr int kCaptionPixels[] = {13, 12, 11};
// Air on either side of a caption and its picture, inside the button's frame.
constexpr int kPadding = 2;
// What the style puts between a button's picture and its caption.
constexpr int kPictureGap = 4;
constexpr int kPictureSize = 16;

int SpecifiedGap(std::size_t i) {
    return kToolButtons[i + 1].left - kToolButtons[i].left - kToolButtons[i].width;
}

// The pause button's caption while a game is paused.
constexpr const char* kPausedCaption = ZIMORA_TEXT("Window", "Play");

// The captions a button shows.
QStringList CaptionsOf(const ToolButtonEntry& item) {
    QStringList captions{Tr("Window", item.caption)};
    if (item.command == Command::Pause)
        captions << Tr("Window", kPausedCaption);
    return captions;
}

} // namespace

ToolBar::ToolBar(QWidget* parent)
    : QWidget(parent), background_(BuiltinPixmap("toolbar_background")) {
    setObjectName("Tools");
    setFixedHeight(kHeight);
    for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
        const ToolButtonEntry& item = kToolButtons[i];
        auto* button = new QToolButton(this);
        button->setObjectName(item.name);
        button->setText(Tr("Window", item.caption));
        button->setIcon(BuiltinIcon(item.picture));
        button->setIconSize(QSize(kPictureSize, kPictureSize));
        button->setFocusPolicy(Qt::NoFocus);
        if (item.hint[0] != '\0')
            button->setToolTip(Tr("Window", item.hint));
        SetOwnColour(*button, QPalette::ButtonText, QColor::fromRgb(item.captionColour));
        button->setAutoRaise(true);
        const Command command = item.command;
        connect(button, &QToolButton::clicked, this,
                [this, command] { emit CommandTriggered(command); });
        buttons_[i] = button;
    }
    FollowOwnColours(*this, TextGround());
    PlaceButtons();
}

QToolButton* ToolBar::Button(Command command) const {
    for (std::size_t i = 0; i < kToolButtons.size(); ++i)
        if (kToolButtons[i].command == command)
            return buttons_[i];
    return nullptr;
}

void ToolBar::SetFlatButtons(bool flat) {
    for (QToolButton* button : buttons_)
        button->setAutoRaise(flat || button->objectName() == QLatin1String("LayoutButton"));
}

void ToolBar::SetCoolBackground(bool cool) {
    cool_ = cool;
    update();
}

void ToolBar::SetPaused(bool paused) {
    for (std::size_t i = 0; i < kToolButtons.size(); ++i)
        if (kToolButtons[i].command == Command::Pause) {
            buttons_[i]->setText(CaptionsOf(kToolButtons[i]).value(paused ? 1 : 0));
            buttons_[i]->setIcon(BuiltinIcon(paused ? "button_play" : "button_pause"));
        }
}

// Each button is at least as wide as its picture and its longest caption need. While the row
// fits at the widths and gaps it has at the full width, it keeps them; otherwise the gaps and the
// right margin narrow, then the captions take a smaller size, and in a toolbar too narrow for
// any caption the buttons show their pictures alone, their captions in their tooltips. The room
// left over spreads evenly between the buttons, so that the row always spans the toolbar.
void ToolBar::PlaceButtons() {
    const int available = width() > 0 ? width() : kFullWidth;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int pictureOnly = kPictureSize + 2 * (frame + kPadding);
    std::array<int, kToolButtons.size()> widths{};
    int captionPixels = 0;
    bool asSpecified = false;
    for (const int pixels : kCaptionPixels) {
        const QFontMetrics metrics(PixelFont("Arial", pixels, true));
        for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
            int caption = 0;
            for (const QString& text : CaptionsOf(kToolButtons[i]))
                caption = std::max(caption, metrics.horizontalAdvance(text));
            widths[i] = pictureOnly + kPictureGap + caption;
        }
        int specified = kFullWidth, tight = kLeftMargin + kLeastGap * int(kToolButtons.size());
        for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
            specified += std::max(0, widths[i] - kToolButtons[i].width);
            tight += widths[i];
        }
        asSpecified = specified <= available;
        if (asSpecified || tight <= available) {
            captionPixels = pixels;
            break;
        }
    }
    if (captionPixels == 0)
        widths.fill(pictureOnly);
    ShowCaptions(captionPixels);

    const auto gapAfter = [&](std::size_t i) { return asSpecified ? SpecifiedGap(i) : kLeastGap; };
    int row = kLeftMargin + (asSpecified ? kRightMargin : kLeastGap);
    for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
        if (asSpecified)
            widths[i] = std::max(widths[i], kToolButtons[i].width);
        row += widths[i] + (i + 1 < kToolButtons.size() ? gapAfter(i) : 0);
    }
    // A toolbar too narrow even for the pictures presses them together evenly.
    const double squeeze = std::min(1.0, double(available - kLeftMargin - kLeastGap) /
                                             (row - kLeftMargin - kLeastGap));
    const double spread = double(std::max(0, available - row)) / (kToolButtons.size() - 1);
    const int top = (kHeight - kButtonHeight) / 2;
    double left = kLeftMargin;
    for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
        buttons_[i]->setGeometry(int(std::lround(left)), top, int(widths[i] * squeeze),
                                 kButtonHeight);
        if (i + 1 < kToolButtons.size())
            left += (widths[i] + gapAfter(i)) * squeeze + spread;
    }
}

void ToolBar::ShowCaptions(int pixels) {
    if (pixels == captionPixels_)
        return;
    captionPixels_ = pixels;
    for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
        QToolButton* button = buttons_[i];
        const ToolButtonEntry& item = kToolButtons[i];
        if (pixels != 0)
            button->setFont(PixelFont("Arial", pixels, true));
        button->setToolButtonStyle(pixels != 0 ? Qt::ToolButtonTextBesideIcon
                                               : Qt::ToolButtonIconOnly);
        if (item.hint[0] == '\0')
            button->setToolTip(pixels != 0 ? QString() : button->text());
    }
}

void ToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceButtons();
}

void ToolBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowOwnColours(*this, TextGround());
}

QColor ToolBar::TextGround() const {
    return BarTextGround(background_);
}

void ToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBarGround(painter, rect(), background_, cool_, palette());
    // Etched separators halfway between neighbouring buttons.
    for (std::size_t i = 1; i < buttons_.size(); ++i) {
        const int x = (buttons_[i - 1]->geometry().right() + buttons_[i]->geometry().left()) / 2;
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(x, 5, x, kHeight - 6);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(x + 1, 5, x + 1, kHeight - 6);
    }
}

namespace {

bool DarkDesktop() {
    return QApplication::palette().color(QPalette::Button).lightnessF() < 0.5;
}

} // namespace

QColor BarTextGround(const QPixmap& picture) {
    const QColor face = QApplication::palette().color(QPalette::Button);
    if (picture.isNull() || DarkDesktop())
        return face;
    return picture.toImage()
        .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .pixelColor(0, 0);
}

void PaintBarGround(QPainter& painter, const QRect& area, const QPixmap& picture, bool cool,
                    const QPalette& palette) {
    if (cool && !picture.isNull()) {
        painter.drawTiledPixmap(area, picture);
        if (DarkDesktop()) {
            QColor veil = palette.color(QPalette::Button);
            veil.setAlphaF(0.85f);
            painter.fillRect(area, veil);
        }
    } else {
        painter.fillRect(area, palette.button());
    }
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawLine(area.left(), area.bottom(), area.right() + 1, area.bottom());
}

} // namespace zimora
