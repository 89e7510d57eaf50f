/*
 * Cuts a text to `characters_` code points. validate trims it through fixup and always accepts it,
 * then pulls the cursor back inside the shorter text.
 */
#include "app/NameLengthLimit.h"

#include <algorithm>

namespace zimora {

NameLengthLimit::NameLengthLimit(int characters, QObject* parent)
    : QValidator(parent), characters_(characters) {}

QValidator::State NameLengthLimit::validate(QString& input, int& position) const {
    fixup(input);
    position = std::min(position, static_cast<int>(input.size()));
    return Acceptable;
}

void NameLengthLimit::fixup(QString& input) const {
    int seen = 0;
    for (qsizetype at = 0; at < input.size(); ++at) {
        if (seen == characters_) {
            input.truncate(at);
            return;
        }
        // A surrogate pair counts once. With a limit of 2, "a😀b" keeps "a😀", which is three UTF-16
        // units.
        if (input[at].isHighSurrogate() && at + 1 < input.size() && input[at + 1].isLowSurrogate())
            ++at;
        ++seen;
    }
}

} // namespace zimora
