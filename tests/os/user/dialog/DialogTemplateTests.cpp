// Reading dialog templates: both header forms, ordinal names, class bytes,
// creation data, and refusal of every truncation.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "PlatformFixture.h"
#include "platform/os/api/dialogtemplate.h"
#include "platform/os/user/dialog/DialogTemplateWriter.h"

using dlgtest::Bytes;

namespace {

// The main dialog of the dialog-based programs, written field by field.
Bytes mainDialogBytes() {
    Bytes t;
    t.d(0x90C800C0).b(3).w(0).w(0).w(185).w(92).s("").s("").s("Test Application").w(8).s("MS Sans Serif");
    t.w(129).w(6).w(50).w(14).w(1).d(0x50010001).b(0x80).s("OK").b(0);
    t.w(129).w(23).w(50).w(14).w(2).d(0x50010000).b(0x80).s("Cancel").b(0);
    t.w(5).w(34).w(113).w(8).w(0xFFFF).d(0x50020000).b(0x82).s("TODO: Place dialog controls here.").b(0);
    return t;
}

// No font; an ordinal menu and class; an icon static named by number; an
// item with creation data and a class given by name.
Bytes ordinalDialogBytes() {
    Bytes t;
    t.d(0x80C80080).b(2).w(10).w(20).w(100).w(50).b(0xFF).w(7).b(0xFF).w(0x8002).s("Caption");
    t.w(1).w(2).w(18).w(20).w(0xFFFF).d(0x50000003).b(0x82).b(0xFF).w(128).b(0);
    t.w(3).w(4).w(5).w(6).w(42).d(0x50000000).s("MyClass").s("text").b(3).b(9).b(8).b(7);
    return t;
}

} // namespace

TEST(DialogTemplate, ReadsTheHeaderAndItemsWithAFont) {
    Bytes bytes = mainDialogBytes();
    auto t = user::parseDialogTemplate(bytes.data.data(), bytes.data.size());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->style, 0x90C800C0u);
    EXPECT_EQ(t->cx, 185);
    EXPECT_EQ(t->cy, 92);
    EXPECT_EQ(t->caption, "Test Application");
    EXPECT_TRUE(t->hasFont);
    EXPECT_EQ(t->pointSize, 8);
    EXPECT_EQ(t->faceName, "MS Sans Serif");
    ASSERT_EQ(t->items.size(), 3u);
    EXPECT_EQ(t->items[0].className, "button");
    EXPECT_EQ(t->items[0].text, "OK");
    EXPECT_EQ(t->items[0].style, 0x50010001u);
    EXPECT_EQ(t->items[1].id, 2);
    EXPECT_EQ(t->items[1].y, 23);
    EXPECT_EQ(t->items[2].className, "static");
    EXPECT_EQ(t->items[2].id, 0xFFFF);
    EXPECT_EQ(t->items[2].cx, 113);
}

TEST(DialogTemplate, ReadsOrdinalsClassNamesAndCreationDataWithoutAFont) {
    Bytes bytes = ordinalDialogBytes();
    auto t = user::parseDialogTemplate(bytes.data.data(), bytes.data.size());
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->hasFont);
    EXPECT_EQ(t->menuId, 7);
    EXPECT_EQ(t->menuName, "#7");
    EXPECT_EQ(t->className, "#32770");
    EXPECT_EQ(t->caption, "Caption");
    ASSERT_EQ(t->items.size(), 2u);
    EXPECT_EQ(t->items[0].text, "#128");
    EXPECT_EQ(t->items[1].className, "MyClass");
    EXPECT_EQ(t->items[1].text, "text");
    EXPECT_EQ(t->items[1].creationData, (std::vector<uint8_t>{9, 8, 7}));
}

TEST(DialogTemplate, RefusesEveryTruncation) {
    for (const Bytes& whole : {mainDialogBytes(), ordinalDialogBytes()}) {
        for (size_t n = 0; n < whole.data.size(); ++n)
            EXPECT_FALSE(user::parseDialogTemplate(whole.data.data(), n)) << "accepted " << n << " bytes";
        EXPECT_TRUE(user::parseDialogTemplate(whole.data.data(), whole.data.size()));
    }
}

TEST(DialogTemplate, RefusesACreationDataCountPastTheEnd) {
    Bytes t;
    t.d(0x80C80080).b(1).w(0).w(0).w(10).w(10).s("").s("").s("");
    t.w(0).w(0).w(5).w(5).w(1).d(0x50000000).b(0x80).s("x").b(200).b(1).b(2);
    EXPECT_FALSE(user::parseDialogTemplate(t.data.data(), t.data.size()));
}

TEST(DialogTemplate, WriterOutputReadsBackTheSame) {
    Bytes bytes = ordinalDialogBytes();
    auto t = user::parseDialogTemplate(bytes.data.data(), bytes.data.size());
    ASSERT_TRUE(t);
    t->className.clear(); // the writer writes class names as strings only
    std::vector<uint8_t> written = user::writeDialogTemplate(*t);
    auto again = user::parseDialogTemplate(written.data(), written.size());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->menuId, 7);
    EXPECT_EQ(again->items[0].className, "static");
    EXPECT_EQ(again->items[0].text, "#128");
    EXPECT_EQ(again->items[1].creationData, t->items[1].creationData);
}

TEST(DialogTemplate, SeededCorruptionsNeverReadPastTheEnd) {
    // Run under the address sanitizer this shows any read past the block;
    // every accepted template must hold as many items as its count says.
    std::mt19937 random(1234);
    for (const Bytes& whole : {mainDialogBytes(), ordinalDialogBytes()}) {
        for (int round = 0; round < 2000; ++round) {
            std::vector<uint8_t> bytes = whole.data;
            int changes = 1 + int(random() % 4);
            for (int i = 0; i < changes; ++i)
                bytes[random() % bytes.size()] = uint8_t(random());
            bytes.resize(random() % (bytes.size() + 1));
            // A copy of exactly that size, so that the sanitizer sees its end.
            std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() + 1]);
            std::copy(bytes.begin(), bytes.end(), exact.get());
            auto t = user::parseDialogTemplate(exact.get(), bytes.size());
            if (t) {
                EXPECT_EQ(t->items.size(), size_t(bytes[4]));
            }
        }
    }
}
