// The mail the risk assessment sends through the communications: the
// summary of a leg, once its rows are stored on the company server. The
// communications feature answers it; the risk pages are handed it.
#pragma once

namespace xev {

struct RiskSummary;

class RiskSummaryMail {
 public:
  virtual ~RiskSummaryMail() = default;
  // Mails `summary` to the recipient its score chose (or the copy address);
  // a failure says which mail failed and that the leg is stored.
  virtual void mailRiskSummary(const RiskSummary& summary) = 0;
};

}  // namespace xev
