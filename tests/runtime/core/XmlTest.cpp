/*
 * Checks rt::XmlDocument. Child elements are picked by name and index, and a missing element reads
 * as empty text and zero. Parse and load failures throw XmlError naming the file and line.
 */
#include <gtest/gtest.h>

#include "runtime/core/XmlDocument.h"

namespace {

TEST(XmlTest, ReadsRecordsByPositionAndAbsentFieldsAsEmpty) {
    auto doc = rt::XmlDocument::parse(
        "<root>\n  <data><at>2.9</at><name>pistol</name></data>\n  <data><at>-2.9</at></data>\n</root>", "t.xml");
    rt::XmlNode root = doc.root();
    EXPECT_EQ(root.count("data"), 2u);
    EXPECT_EQ(root.child("data", 0)["at"].toInt(), 2);
    EXPECT_DOUBLE_EQ(root.child("data", 0)["at"].number(), 2.9);
    EXPECT_EQ(root.child("data", 1)["at"].toInt(), -2);
    EXPECT_EQ(root.child("data", 0)["name"].text(), "pistol");

    // Index 5 is past the two data elements; the chained read still yields a node, which reports
    // itself absent instead of throwing.
    rt::XmlNode absent = root.child("data", 5)["at"];
    EXPECT_FALSE(absent.exists());
    EXPECT_EQ(absent.text(), "");
    EXPECT_EQ(absent.number(), 0);
    EXPECT_EQ(absent.toInt(), 0);
    EXPECT_TRUE(absent.children().empty());
    EXPECT_EQ(root.child("data", 1).location(), "\"t.xml\":3");
}

TEST(XmlTest, MalformedTextNamesSourceLineAndReason) {
    try {
        rt::XmlDocument::parse("<root>\n<data>\n</root>", "gun.xml");
        FAIL() << "expected an error";
    } catch (const rt::XmlError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("\"gun.xml\":3"), std::string::npos) << msg;
    }
    EXPECT_THROW(rt::XmlDocument::parse("", "empty.xml"), rt::XmlError);
    EXPECT_THROW(rt::XmlDocument::loadFile("/nonexistent/file.xml"), rt::XmlError);
}

}  // namespace
