// The browser pane against a page served on 127.0.0.1: load, document
// complete, reading the body and title, filling a form; typed text placed in
// a script stays text.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "platform/webpane.h"
#include "support/fixtures.h"

using xev::WebPane;

namespace {
class WebPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port_ = testfixtures::port("http");
    if (port_ == 0) GTEST_SKIP() << "the web server fixture is not running (run through ctest)";
  }
  QUrl page(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(path));
  }
  int port_ = 0;
};
}  // namespace

// The engine view is made by the first page the pane is given, whichever
// way it comes.
TEST(WebPaneFirstPage, MakesTheEngineViewForTheFirstPageOnly) {
  for (const bool asHtml : {false, true}) {
    SCOPED_TRACE(asHtml ? "SetHtml" : "Navigate");
    WebPane pane;
    pane.resize(400, 300);
    EXPECT_FALSE(pane.HasView());
    QSignalSpy complete(&pane, &WebPane::DocumentComplete);
    if (asHtml)
      pane.SetHtml("<html><head><title>First page</title></head><body>first</body></html>", QUrl("http://127.0.0.1/"));
    else
      pane.Navigate(QUrl("data:text/html,<title>First page</title>first"));
    EXPECT_TRUE(pane.HasView());
    ASSERT_TRUE(complete.wait(20000));
    EXPECT_TRUE(pane.LoadSucceeded());
    EXPECT_EQ(pane.Title(), "First page");
    EXPECT_EQ(pane.BodyText().trimmed(), "first");
    EXPECT_NE(pane.InputWidget(), nullptr);
  }
}

TEST_F(WebPaneTest, LoadsAPageAndReadsItsTitleAndBody) {
  WebPane pane;
  pane.resize(400, 300);
  QSignalSpy complete(&pane, &WebPane::DocumentComplete);
  pane.Navigate(page("index.html"));
  EXPECT_TRUE(pane.Busy());
  ASSERT_TRUE(complete.wait(20000));
  EXPECT_FALSE(pane.Busy());
  EXPECT_TRUE(pane.LoadSucceeded());
  EXPECT_EQ(pane.Title(), "XEV-Pro test page");
  EXPECT_EQ(pane.BodyText().trimmed(), "Test page");
  EXPECT_TRUE(pane.BodyHtml().contains("Test page"));
}

TEST_F(WebPaneTest, FillsAFieldWithTextThatLooksLikeScript) {
  WebPane pane;
  QSignalSpy complete(&pane, &WebPane::DocumentComplete);
  pane.SetHtml("<html><body><form><input name='user' id='u'></form></body></html>",
                       page(""));
  ASSERT_TRUE(complete.wait(20000));
  const QString hostile = QStringLiteral("a\"); alert('x'); (\"</script>\\");
  ASSERT_TRUE(pane.FillField("user", hostile));
  EXPECT_EQ(pane.evaluate("document.getElementById('u').value"), hostile);
  EXPECT_FALSE(pane.FillField("nobody", "x"));
}

TEST_F(WebPaneTest, AServerThatIsNotThereEndsTheLoadAsFailed) {
  WebPane pane;
  QSignalSpy complete(&pane, &WebPane::DocumentComplete);
  pane.Navigate(QUrl("http://127.0.0.1:9/nothing"));
  ASSERT_TRUE(complete.wait(20000));
  EXPECT_FALSE(pane.Busy());
  EXPECT_FALSE(pane.LoadSucceeded());
}

TEST_F(WebPaneTest, SubmitsTheFormItFilledAndNoFormWithAFieldMissing) {
  WebPane pane;
  QSignalSpy complete(&pane, &WebPane::DocumentComplete);
  pane.SetHtml("<html><body><form action='index.html' method='get'><input name='user'></form></body></html>",
               page(""));
  ASSERT_TRUE(complete.wait(20000));
  const QUrl start = pane.LocationURL();
  std::optional<bool> answer;
  pane.SubmitForm({{"user", "a&b"}, {"nobody", "x"}}, [&](bool submitted) { answer = submitted; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20000));
  EXPECT_FALSE(*answer);
  EXPECT_EQ(pane.LocationURL(), start);
  EXPECT_EQ(pane.evaluate("document.getElementsByName('user')[0].value"), "");  // nothing half filled

  answer.reset();
  pane.SubmitForm({{"user", "a&b"}}, [&](bool submitted) { answer = submitted; });
  ASSERT_TRUE(complete.wait(20000));
  EXPECT_EQ(answer, std::optional<bool>(true));
  EXPECT_EQ(pane.LocationURL().path(), "/index.html");
  EXPECT_EQ(pane.LocationURL().query(QUrl::FullyEncoded), "user=a%26b");
}

// A server whose certificate cannot be trusted: the page is refused, never
// shown, and the pane says which server and what is wrong, over the page,
// until the next page it opens.
TEST_F(WebPaneTest, ARefusedCertificateIsNamedInThePaneUntilTheNextPage) {
  const int httpsPort = testfixtures::port("https");
  if (httpsPort == 0) GTEST_SKIP() << "the https web server fixture is not running (run through ctest)";
  WebPane pane;
  pane.resize(400, 300);
  QSignalSpy complete(&pane, &WebPane::DocumentComplete);
  QSignalSpy refused(&pane, &WebPane::CertificateRefused);
  pane.Navigate(QUrl(QStringLiteral("https://127.0.0.1:%1/index.html").arg(httpsPort)));
  ASSERT_TRUE(complete.wait(20000));
  EXPECT_FALSE(pane.LoadSucceeded());
  ASSERT_EQ(refused.size(), 1);
  const QString problem = pane.CertificateProblem();
  EXPECT_TRUE(problem.startsWith("the certificate of 127.0.0.1 cannot be trusted (")) << problem.toStdString();
  EXPECT_EQ(refused.first().first().toString(), problem);
  EXPECT_NE(pane.Title(), "XEV-Pro test page");
  auto* notice = pane.findChild<QLabel*>("CertificateProblem");
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->isHidden());
  EXPECT_EQ(notice->text(), "This page was not opened: " + problem);
  EXPECT_EQ(notice->geometry(), pane.rect());

  // The next page is the crew's again.
  pane.Navigate(page("index.html"));
  EXPECT_TRUE(pane.CertificateProblem().isEmpty());
  ASSERT_TRUE(complete.wait(20000));
  EXPECT_TRUE(pane.LoadSucceeded());
  EXPECT_TRUE(notice->isHidden());
  EXPECT_EQ(pane.Title(), "XEV-Pro test page");
}
