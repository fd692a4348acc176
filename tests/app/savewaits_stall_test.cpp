// A settings save whose files another program holds locked, met through the
// window on the real clock: the save waits for the locks on the window's
// thread, so all its waits together are short. With both files of the User
// Information save held for good, and with each held 450 ms (longer than a
// start-up's check ever holds one), the window's event loop never stands
// still 250 ms, the save fails with one message naming the file, and the old
// files stay whole. A heartbeat of 5 ms measures the longest stall.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "app/companyinfopage.h"
#include "datafiles/recordwriter.h"
#include "loadingroad.h"
#include "support/ticker.h"

namespace xev {
namespace {

using testing::kRoadSave;

// The longest the window may stand still. The save's own lock waits end
// within 150 ms; the rest is writing two small files.
constexpr qint64 kWindowAnswersMs = 250;

// Another program holding a save's temporary file locked: for good, or for
// `holdMs` from the moment it took it.
class Holder {
 public:
  Holder(const QString& path, int holdMs) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
    if (holdMs > 0)
      letGo_ = std::thread([this, holdMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        release();
      });
  }
  ~Holder() {
    if (letGo_.joinable()) letGo_.join();
    release();
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

 private:
  void release() {
    const int fd = fd_.exchange(-1);
    if (fd >= 0) ::close(fd);
  }
  std::atomic<int> fd_;
  std::thread letGo_;
};

class SaveWaits : public testing::LoadingRoad {
 protected:
  void TearDown() override {
    setOnSaveTemporaryForTests({});
    holders_.clear();
    LoadingRoad::TearDown();
  }
  // User Information open, a name typed so that Save is lit.
  void userInformationTyped() {
    toMainMenu();
    click(form->AccessButton0);
    ASSERT_TRUE(isShown(form->companyInfoPage->CompanyInfo));
    typeOver(form->companyInfoPage->Text1[12], "Captain Example");
    ASSERT_TRUE(lit(kRoadSave));
  }
  // Save pressed from the event loop while a heartbeat runs: the longest
  // stall of the loop, and how long the save took.
  std::pair<qint64, qint64> saveMeasured() {
    testfixtures::Ticker ticker(5);
    QElapsedTimer took;
    qint64 tookMs = 0;
    QTimer::singleShot(20, [&] {
      took.start();
      key(kRoadSave);
      tookMs = took.elapsed();
    });
    QTest::qWait(1200);
    return {ticker.longestGapMs(), tookMs};
  }
  std::vector<std::unique_ptr<Holder>> holders_;
};

struct HeldRow {
  const char* name;
  int holdMs;  // 0: for good
};

class HeldFiles : public SaveWaits, public ::testing::WithParamInterface<HeldRow> {};

TEST_P(HeldFiles, TheWindowAnswersAndTheSaveFailsByName) {
  userInformationTyped();
  const QByteArray settings = read(programFile("CIinfo.qtz"));
  const QByteArray password = read(programFile("XEVPassword.qtz"));
  // Every temporary of the save held by another program as soon as it is made.
  setOnSaveTemporaryForTests(
      [this](const QString& temporary) { holders_.push_back(std::make_unique<Holder>(temporary, GetParam().holdMs)); });
  const auto [stallMs, tookMs] = saveMeasured();
  setOnSaveTemporaryForTests({});
  std::cout << "[ stall    ] " << GetParam().name << ": longest stall " << stallMs << " ms, the save took " << tookMs
            << " ms" << std::endl;
  EXPECT_LT(stallMs, kWindowAnswersMs);
  ASSERT_EQ(messages.shown.size(), 1u) << messages.texts().join(" | ").toStdString();
  EXPECT_EQ(messages.shown[0].title, failedWriteTitle());
  EXPECT_TRUE(messages.shown[0].text.contains("could not be saved: its temporary file stays locked by another program"))
      << messages.shown[0].text.toStdString();
  EXPECT_TRUE(messages.shown[0].text.contains("XEVPassword.qtz")) << "the first file of the save is named";
  EXPECT_EQ(read(programFile("CIinfo.qtz")), settings);
  EXPECT_EQ(read(programFile("XEVPassword.qtz")), password);
  EXPECT_TRUE(isInFront(form->companyInfoPage->CompanyInfo)) << "the page stays for another try";
  EXPECT_TRUE(lit(kRoadSave));
}

INSTANTIATE_TEST_SUITE_P(Locks, HeldFiles,
                         ::testing::Values(HeldRow{"HeldForGood", 0}, HeldRow{"Held450MsEach", 450}),
                         [](const auto& info) { return std::string(info.param.name); });

// What must not change: a lock another start-up's check holds for a moment
// is waited for, and the save goes through.
TEST_F(SaveWaits, ALockHeldAMomentIsWaitedForAndTheSaveGoesThrough) {
  userInformationTyped();
  setOnSaveTemporaryForTests([this](const QString& temporary) { holders_.push_back(std::make_unique<Holder>(temporary, 10)); });
  const auto [stallMs, tookMs] = saveMeasured();
  setOnSaveTemporaryForTests({});
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().join(" | ").toStdString();
  EXPECT_TRUE(read(programFile("CIinfo.qtz")).contains("Captain Example"));
  EXPECT_TRUE(isInFront(form->NewFirstFrame));
  EXPECT_LT(stallMs, kWindowAnswersMs);
  EXPECT_GE(holders_.size(), 2u) << "both files' temporaries were held";
  std::cout << "[ stall    ] HeldAMoment: longest stall " << stallMs << " ms, the save took " << tookMs << " ms"
            << std::endl;
}

}  // namespace
}  // namespace xev
