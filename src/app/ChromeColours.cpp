#include "app/ChromeColours.h"

#include <QApplication>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace zimora {

namespace {

double Channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) +
           0.0722 * Channel(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& colour, const QColor& ground) {
    if (ContrastRatio(colour, ground) >= kTextContrast)
        return colour;
    // Towards white on a dark ground, towards black on a light one, in small steps of
    // lightness, so that the hue stays as long as it can.
    const bool lighter = Luminance(ground) < 0.18;
    QColor hsl = colour.toHsl();
    for (int step = 0; step < 100; ++step) {
        const double lightness = std::clamp(hsl.lightnessF() + (lighter ? 0.02 : -0.02), 0.0, 1.0);
        hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness);
        if (ContrastRatio(hsl, ground) >= kTextContrast)
            return hsl.toRgb();
    }
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

QPalette DarkPalette() {
    QPalette palette;
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Light, QColor(80, 80, 84));
    palette.setColor(QPalette::Midlight, QColor(62, 62, 66));
    palette.setColor(QPalette::Mid, QColor(35, 35, 38));
    palette.setColor(QPalette::Dark, QColor(20, 20, 22));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(61, 142, 201));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(110, 170, 255));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    return palette;
}

QColor TintedGround(const QColor& tint, const QColor& ground) {
    if (ground.lightnessF() >= 0.5)
        return tint;
    constexpr double share = 0.12;
    return QColor::fromRgbF(float(ground.redF() + (tint.redF() - ground.redF()) * share),
                            float(ground.greenF() + (tint.greenF() - ground.greenF()) * share),
                            float(ground.blueF() + (tint.blueF() - ground.blueF()) * share));
}

void ApplyPaletteFromEnvironment() {
    if (qgetenv("ZIMORA_PALETTE") != "dark")
        return;
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(DarkPalette());
}

namespace {

constexpr const char* kOwnColour = "zimoraOwnColour";
constexpr const char* kOwnColourRole = "zimoraOwnColourRole";

void ApplyOwnColour(QWidget& widget, const QColor& ground) {
    const QVariant colour = widget.property(kOwnColour);
    if (!colour.isValid())
        return;
    const auto role = static_cast<QPalette::ColorRole>(widget.property(kOwnColourRole).toInt());
    QPalette palette = widget.palette();
    palette.setColor(role, Readable(colour.value<QColor>(), ground));
    widget.setPalette(palette);
}

} // namespace

void SetOwnColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    widget.setProperty(kOwnColour, colour);
    widget.setProperty(kOwnColourRole, int(role));
}

void FollowOwnColours(QWidget& root, const QColor& ground) {
    ApplyOwnColour(root, ground);
    for (QWidget* widget : root.findChildren<QWidget*>())
        ApplyOwnColour(*widget, ground);
}

} // namespace zimora
