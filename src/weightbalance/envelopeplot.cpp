// Drawing the envelope, the CG markers and the fuel path.
#include "weightbalance/envelopeplot.h"

#include "weightbalance/plotpicture.h"

namespace xev {

namespace {
constexpr int kMarkerWidth = 5;

QPointF place(const PlotMapping& m, const PlotPicture& pic, Single cg, Single weight) {
  return m.map(cg, weight, pic.ScaleWidth(), pic.ScaleHeight());
}
}  // namespace

PlotMapping drawEnvelope(const EnvelopePictures& pics, const EnvelopeLoad& load, const QString& why) {
  for (PlotPicture* pic : {pics.sheet, pics.page}) {
    pic->Cls();
    pic->DrawWidth = 1;
  }
  const PlotMapping m = plotMappingFor(load, pics.sheet->ScaleWidth(), pics.sheet->ScaleHeight());
  if (!load.usable()) {
    for (PlotPicture* pic : {pics.sheet, pics.page}) {
      pic->setPen({0.05 * pic->ScaleWidth(), 0.05 * pic->ScaleHeight()});
      pic->Print(QStringLiteral("No CG envelope: ") + why);
    }
    return m;
  }
  const EnvelopePoints& e = load.env;
  for (PlotPicture* pic : {pics.sheet, pics.page}) pic->setPen(place(m, *pic, e.EnvCG[1], e.EnvWgt[1]));
  for (int i = 2; i <= e.EnvCount + 1; ++i)
    for (PlotPicture* pic : {pics.sheet, pics.page}) pic->Line(place(m, *pic, e.EnvCG[std::size_t(i)], e.EnvWgt[std::size_t(i)]));
  return m;
}

void MapCGpoint(const EnvelopePictures& pics, const PlotMapping& m, CGMarkers& markers, Single cg, Single weight,
                int kind) {
  // Without an envelope there is no scale to place a point with.
  if (kind < 0 || kind >= kMarkerKinds || m.PlotScaleX == 0) return;
  const auto k = std::size_t(kind);
  const QColor erase = pics.sheet->BackColor;
  for (PlotPicture* pic : {pics.sheet, pics.page}) {
    pic->DrawWidth = kMarkerWidth;
    pic->PSet({markers.MarkerX[k], markers.MarkerY[k]}, erase);
  }
  for (PlotPicture* pic : {pics.sheet, pics.page}) pic->PSet(place(m, *pics.sheet, cg, weight), Qt::black);
  markers.MarkerX[k] = Sng(pics.sheet->pen().x());
  markers.MarkerY[k] = Sng(pics.sheet->pen().y());
  for (PlotPicture* pic : {pics.sheet, pics.page}) pic->DrawWidth = 1;
}

void MapCGshift(const EnvelopePictures& pics, const PlotMapping& m, Single& cg, Single& weight) {
  if (m.PlotScaleX == 0) return;
  pics.sheet->DrawWidth = 1;
  const QPointF to = place(m, *pics.sheet, cg, weight);
  cg = Sng(to.x());
  weight = Sng(to.y());
  for (PlotPicture* pic : {pics.sheet, pics.page}) pic->Line(to);
  for (PlotPicture* pic : {pics.sheet, pics.page}) pic->DrawWidth = 1;
}

}  // namespace xev
