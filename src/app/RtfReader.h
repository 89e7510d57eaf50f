#pragma once

#include <QByteArrayView>

class QTextDocument;

namespace zimora {

// Turns Rich Text Format into a QTextDocument: paragraphs with their alignment, indents and
// spacing, bold, italic, underline, strike-through, super- and subscript, font names and sizes,
// text and highlight colours from the colour table, bullet and numbered lists, line breaks and
// tabs, \'hh escapes (Windows-1252) and \uN characters.
//
// Destinations the help window has no use for (font and style sheets beyond their names,
// document information, pictures, objects, headers, footers, field instructions and every
// {\* ...} group) are skipped whole. Any input is accepted: unknown words are ignored,
// truncated input ends the text where it stops, and group nesting deeper than a fixed bound
// hides the deeper content instead of growing without limit. One forward pass over the bytes
// without recursion, so no input can make it loop or exhaust the stack.
//
// The document is cleared first; its default font stands for the text that names no font or
// size.
void ReadRtf(QByteArrayView rtf, QTextDocument& document);

} // namespace zimora
