// How a press's words reach a screen reader in a browser: the page's polite live region,
// the element with the id "announcements".
#include "window/announcer.h"

#include <string>

#include <emscripten/val.h>

namespace tovrane {

TAnnouncer::TAnnouncer(QWidget& window) : window_(window) {}

void TAnnouncer::Say(const QString& words) {
    using emscripten::val;
    const val document = val::global("document");
    val region = document.call<val>("getElementById", std::string("announcements"));
    if (region.isNull())
        return; // a page without the region: nothing to say through
    // The words in a paragraph of their own, in place of the last press's: a screen reader
    // says what is added to the region, so the same words twice are said twice. Text, never
    // markup: a name typed is said as typed.
    val paragraph = document.call<val>("createElement", std::string("p"));
    paragraph.set("textContent", words.toStdString());
    region.call<void>("replaceChildren", paragraph);
}

} // namespace tovrane
