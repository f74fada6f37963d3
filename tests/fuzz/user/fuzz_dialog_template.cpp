// Arbitrary bytes as a dialog template, read as a program reads a template
// resource to make its controls itself: the reader must never look past the
// block, must refuse what is not whole, and what it accepts must hold as
// many items as its count says and read back the same once written again.
#include "platform/os/api/dialogtemplate.h"
#include "platform/os/user/dialog/DialogTemplateWriter.h"

#include <cstring>
#include <memory>

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

bool sameItem(const user::DialogItemTemplate& a, const user::DialogItemTemplate& b) {
    return a.x == b.x && a.y == b.y && a.cx == b.cx && a.cy == b.cy && a.id == b.id && a.style == b.style &&
           a.className == b.className && a.text == b.text && a.creationData == b.creationData;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly that size, so that the sanitizer sees its end.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(exact.get(), data, size);
    const auto parsed = user::parseDialogTemplate(exact.get(), size);
    if (!parsed)
        return 0;
    check(size >= 5 && parsed->items.size() == size_t(exact[4]));
    check(parsed->hasFont == ((parsed->style & 0x40) != 0));

    const std::vector<uint8_t> written = user::writeDialogTemplate(*parsed);
    const auto again = user::parseDialogTemplate(written.data(), written.size());
    check(again.has_value());
    check(again->style == parsed->style && again->x == parsed->x && again->y == parsed->y && again->cx == parsed->cx &&
          again->cy == parsed->cy && again->menuName == parsed->menuName && again->menuId == parsed->menuId &&
          again->className == parsed->className && again->caption == parsed->caption &&
          again->pointSize == parsed->pointSize && again->faceName == parsed->faceName &&
          again->items.size() == parsed->items.size());
    for (size_t i = 0; i < parsed->items.size(); ++i)
        check(sameItem(again->items[i], parsed->items[i]));
    return 0;
}
