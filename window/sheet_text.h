#pragma once

// Texts between the widgets and the sheet. The widgets hold UTF-16, which may carry a lone
// surrogate (half of a pair, from a paste or an input method); the sheet holds bytes in
// UTF-8, which has no form for one. A lone surrogate is written as the three bytes UTF-8
// would give its code point if it allowed it (ED A0 80 to ED BF BF, as WTF-8 does), so
// every text comes back from the sheet exactly as it went in. Every other text is plain
// UTF-8, byte for byte what Qt writes.

#include <string>
#include <string_view>

#include <QString>
#include <QStringView>

namespace tovrane {

std::string SheetText(QStringView text);
QString WidgetText(std::string_view text);

} // namespace tovrane
