#include "app/NameLengthLimit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace zimora {
namespace {

// A name box holds 8 characters in any script, 8 emoji among them, where a plain maximum length
// of 8 would count UTF-16 units and stop at 4 emoji; what goes beyond is cut after a whole
// character, never between the two halves of one.
TEST(NameLengthLimit, ANameBoxHoldsEightCharactersInAnyScript) {
    QLineEdit box;
    box.setValidator(new NameLengthLimit(8, &box));
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QStringLiteral("😀🀄😀🀄😀🀄😀🀄😀🀄"), QStringLiteral("😀🀄😀🀄😀🀄😀🀄")},
        {QStringLiteral("Zoë 山田😀Łx"), QStringLiteral("Zoë 山田😀Ł")},
        {QStringLiteral("محمد علي"), QStringLiteral("محمد علي")},
        {QStringLiteral("Bob"), QStringLiteral("Bob")},
    };
    for (const auto& c : cases) {
        box.clear();
        // Typed as a keyboard sends it: one key per character.
        for (const char32_t character : c.typed.toUcs4()) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                          QString::fromUcs4(&character, 1));
            QApplication::sendEvent(&box, &key);
        }
        EXPECT_EQ(box.text(), c.kept) << c.typed.toStdString();
    }
    box.clear();
    box.insert(QStringLiteral("abcdefg😀😀"));
    EXPECT_EQ(box.text(), QStringLiteral("abcdefg😀")) << "a pasted name is cut as well";
}

} // namespace
} // namespace zimora
