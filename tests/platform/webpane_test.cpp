// A browser pane before it has shown a page: the engine behind it is not
// started, and every read answers as an empty page does.
#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "platform/webpane.h"

using xev::WebPane;

TEST(WebPaneBeforeItsFirstPage, AnswersAsAnEmptyPageWithoutStartingTheEngine) {
  WebPane pane;
  pane.resize(400, 300);
  pane.show();
  EXPECT_FALSE(pane.Busy());
  EXPECT_FALSE(pane.LoadSucceeded());
  EXPECT_TRUE(pane.LocationURL().isEmpty());
  EXPECT_EQ(pane.Title(), "");
  EXPECT_EQ(pane.BodyText(), "");
  EXPECT_EQ(pane.BodyHtml(), "");
  EXPECT_EQ(pane.ActiveElementName(), "");
  EXPECT_EQ(pane.evaluate("'page'"), "");
  EXPECT_FALSE(pane.FillField("user", "x"));
  EXPECT_EQ(pane.InputWidget(), nullptr);
  pane.ScrollTo(10, 10);
  pane.Back();
  pane.Forward();
  pane.Stop();
  // No form to submit: the answer comes afterwards, as a page's would.
  std::optional<bool> submitted;
  pane.SubmitForm({{"user", "x"}}, [&](bool ok) { submitted = ok; });
  EXPECT_FALSE(submitted.has_value());
  ASSERT_TRUE(QTest::qWaitFor([&] { return submitted.has_value(); }, 5000));
  EXPECT_FALSE(*submitted);
  EXPECT_FALSE(pane.HasView());
}
