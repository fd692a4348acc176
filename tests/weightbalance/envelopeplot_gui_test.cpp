// The envelope outline, the CG markers and the fuel path, read back from the
// pictures' pixels.
#include "weightbalance/envelopeplot.h"
#include "weightbalance/plotpicture.h"
#include "wbfixture.h"

namespace xev {
namespace {

EnvelopeLoad fourPoints() {
  return buildEnvelope({{"1", "10000", "300"}, {"2", "16000", "304"}, {"3", "16000", "312"}, {"4", "10000", "310"}});
}

class EnvelopePlot : public ::testing::Test {
 protected:
  void SetUp() override {
    for (PlotPicture* p : {&sheet, &page}) p->resize(350, 388);  // 5250 x 5820 twips
  }
  bool black(const PlotPicture& p, QPointF at) const { return p.pixelAt(at) == QColor(Qt::black); }
  // A line passes within a pixel of `at` (its pixels are rounded).
  bool lineNear(const PlotPicture& p, QPointF at) const {
    for (int dx = -15; dx <= 15; dx += 15)
      for (int dy = -15; dy <= 15; dy += 15)
        if (black(p, at + QPointF(dx, dy))) return true;
    return false;
  }
  PlotPicture sheet, page;
  EnvelopePictures pics{&sheet, &page};
};

TEST_F(EnvelopePlot, TheOutlineJoinsThePointsAndClosesOnTheFirst) {
  const PlotMapping m = drawEnvelope(pics, fourPoints(), {});
  for (PlotPicture* p : {&sheet, &page}) {
    const auto mid = [&](Single c1, Single w1, Single c2, Single w2) {
      const QPointF a = m.map(c1, w1, p->ScaleWidth(), p->ScaleHeight());
      const QPointF b = m.map(c2, w2, p->ScaleWidth(), p->ScaleHeight());
      return (a + b) / 2;
    };
    EXPECT_TRUE(lineNear(*p, mid(300, 10000, 304, 16000)));  // 1 -> 2
    EXPECT_TRUE(lineNear(*p, mid(304, 16000, 312, 16000)));  // 2 -> 3
    EXPECT_TRUE(lineNear(*p, mid(312, 16000, 310, 10000)));  // 3 -> 4
    EXPECT_TRUE(lineNear(*p, mid(310, 10000, 300, 10000)));  // 4 -> 1, the closing line
    EXPECT_FALSE(lineNear(*p, mid(300, 10000, 312, 16000)));  // inside stays white
  }
}

TEST_F(EnvelopePlot, ANewMarkerOfAKindErasesTheOldOneAndOtherKindsStay) {
  const PlotMapping m = drawEnvelope(pics, fourPoints(), {});
  CGMarkers markers;
  MapCGpoint(pics, m, markers, 305, 12000, kZeroFuelMarker);
  MapCGpoint(pics, m, markers, 306, 14000, kTakeoffMarker);
  const QPointF zfw = m.map(305, 12000, sheet.ScaleWidth(), sheet.ScaleHeight());
  const QPointF takeoff = m.map(306, 14000, sheet.ScaleWidth(), sheet.ScaleHeight());
  EXPECT_TRUE(black(sheet, zfw));
  EXPECT_TRUE(black(page, zfw));
  MapCGpoint(pics, m, markers, 307, 13000, kZeroFuelMarker);
  EXPECT_FALSE(black(sheet, zfw));
  EXPECT_FALSE(black(page, zfw));
  EXPECT_TRUE(black(sheet, takeoff));
  EXPECT_TRUE(black(page, m.map(307, 13000, page.ScaleWidth(), page.ScaleHeight())));
  EXPECT_FLOAT_EQ(markers.MarkerX[kZeroFuelMarker], Sng(sheet.pen().x()));
}

TEST_F(EnvelopePlot, TheFuelPathRunsFromTheMarkerAndHandsBackPlotUnits) {
  const PlotMapping m = drawEnvelope(pics, fourPoints(), {});
  CGMarkers markers;
  MapCGpoint(pics, m, markers, 305, 12000, kZeroFuelMarker);
  Single cg = 306, weight = 15000;
  MapCGshift(pics, m, cg, weight);
  const QPointF end = m.map(306, 15000, sheet.ScaleWidth(), sheet.ScaleHeight());
  EXPECT_FLOAT_EQ(cg, Sng(end.x()));
  EXPECT_FLOAT_EQ(weight, Sng(end.y()));
  const QPointF start = m.map(305, 12000, sheet.ScaleWidth(), sheet.ScaleHeight());
  EXPECT_TRUE(lineNear(page, (start + end) / 2));
}

TEST_F(EnvelopePlot, WithoutAnEnvelopeThePicturesSaySoAndNothingIsPlaced) {
  const EnvelopeLoad none = buildEnvelope({});
  const PlotMapping m = drawEnvelope(pics, none, "no envelope file for XT");
  int inked = 0;
  for (int y = 0; y < page.image().height(); ++y)
    for (int x = 0; x < page.image().width(); ++x) inked += page.image().pixelColor(x, y) != QColor(Qt::white);
  EXPECT_GT(inked, 0);
  CGMarkers markers;
  MapCGpoint(pics, m, markers, 305, 12000, kTakeoffMarker);
  EXPECT_EQ(markers.MarkerX[kTakeoffMarker], 0);
}

}  // namespace
}  // namespace xev
