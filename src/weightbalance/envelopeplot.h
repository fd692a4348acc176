// The CG envelope drawn on the two envelope pictures (the load sheet's and
// the summary page's, of one size), and the trip's CG points and fuel path
// drawn over it. The load sheet's picture is drawn first and gives the scale.
#pragma once
#include <QString>
#include <array>

#include "platform/vbtext.h"
#include "weightbalance/envelope.h"

namespace xev {

class PlotPicture;

struct EnvelopePictures {
  PlotPicture* sheet = nullptr;  // the load sheet's Picture1
  PlotPicture* page = nullptr;   // the summary page's Picture1
};

// Marker kinds of MapCGpoint.
enum CGMarker { kTakeoffMarker = 0, kZeroFuelMarker = 1, kLandingMarker = 2, kMarkerKinds = 5 };

// Where the last marker of each kind was drawn, in plot units; kept for the
// program's life so each new marker of a kind erases the one before.
struct CGMarkers {
  std::array<Single, kMarkerKinds> MarkerX{};
  std::array<Single, kMarkerKinds> MarkerY{};
};

// Clears both pictures and draws the outline point to point, closing on
// point 1; returns the mapping the CG points use. Without an envelope both
// pictures say so (with `why`) and the mapping has no scale.
PlotMapping drawEnvelope(const EnvelopePictures& pics, const EnvelopeLoad& load, const QString& why);

// MapCGpoint: erases the last marker of `kind` (a dot in the back colour) and
// draws a black dot at (cg, weight) on both pictures; the pens stay there.
void MapCGpoint(const EnvelopePictures& pics, const PlotMapping& m, CGMarkers& markers, Single cg, Single weight,
                int kind);
// MapCGshift: a line from the pen position to (cg, weight) on both pictures;
// cg and weight are replaced by the plot position, as callers expect.
void MapCGshift(const EnvelopePictures& pics, const PlotMapping& m, Single& cg, Single& weight);

}  // namespace xev
