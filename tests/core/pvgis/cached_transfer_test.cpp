/*
 * Runs data-set fetches through the disk cache against a service faked in memory, and checks what
 * is stored, replayed or removed. FetchDataSet asks for 13 URLs, CachingTransfer answers those it
 * has on disk and passes the rest to the fake, and the reader parses what comes back. Replies are
 * stored only once their set is accepted as a whole, so a failed or cancelled first fetch leaves
 * no file behind. The fixture shares the cache directory and the request counter between the
 * fetches of one test.
 */
#include "pvgis/cached_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fmt/format.h>

#include "base/error.h"
#include "pvgis/fetch.h"
#include "pvgis/period_query.h"
#include "support/pvgis_text.h"
#include "support/temp_dir.h"

namespace orvex {
namespace {

namespace fs = std::filesystem;

// Serves only as text: the fakes open no connection, and the URLs built on it are the cache keys.
const std::string Root = "http://127.0.0.1:1/api/v5_3";

// The same seven values whatever the arguments. PlaneReply below varies the first one, which is
// read as IDIR.
std::string Hours(int, int) { return "1.0,2.0,0.5,10.0,4.5,1.0,0"; }

// Replies to every URL, counting what reached the "service".
struct TService {
  std::function<std::string(const std::string& url)> Reply = [](const std::string&) {
    return SeriesResponse(2010, 365, Hours);
  };
  int Requests = 0;

  // The callable keeps a pointer to this object, so the service must outlive it. Results come back
  // in the order of the URLs, one for each.
  TTransferAll Transfer() {
    return [this](const std::vector<std::string>& urls) {
      std::vector<THttpResult> results;
      for (const std::string& url : urls) {
        ++Requests;
        THttpResult result;
        result.Ok = true;
        result.Status = 200;
        result.Body = Reply(url);
        results.push_back(std::move(result));
      }
      return results;
    };
  }
};

struct TCachedFetch : testing::Test {
  // Must stay above Cache, whose initializer calls Dir.File: members are built in declaration
  // order and destroyed in reverse.
  TTempDir Dir;
  std::shared_ptr<const TReplyCache> Cache =
      std::make_shared<TReplyCache>(Dir.File("cache"), DefaultReplyCacheLimitBytes);
  TService Service;
  TFetchRequest Request{{47.5f, 19.04f, "PVGIS-SARAH3", "2010", "2010", DataTypeDaily, {}}, Root};

  // A fresh run of the program: only the disk cache is shared.
  TTransferOutcome Fetch(TPVGISMetData& data) {
    // Empty on each call, so no set from an earlier fetch is found in memory and the disk cache
    // has to answer.
    TDataSetCache memory;
    return FetchDataSet(Request, memory, CachingTransfer(Service.Transfer(), Cache), data);
  }
  size_t FilesInCache() const {
    size_t count = 0;
    // Iterating over a missing directory would throw, so a cache without a directory counts as 0.
    // Leftover temporaries are counted like entries.
    if (fs::exists(Dir.File("cache")))
      for ([[maybe_unused]] const auto& file : fs::directory_iterator(Dir.File("cache"))) ++count;
    return count;
  }
};

TEST_F(TCachedFetch, AWholeSetIsKeptAndAnsweredFromDiskNextTime) {
  TPVGISMetData data;
  ASSERT_EQ(Fetch(data), TTransferOutcome::Complete);
  // One horizontal plane and twelve vertical ones make 13 requests.
  EXPECT_EQ(Service.Requests, 13);
  EXPECT_EQ(FilesInCache(), 13u);
  TPVGISMetData again;
  ASSERT_EQ(Fetch(again), TTransferOutcome::Complete);
  EXPECT_EQ(Service.Requests, 13) << "the second run sends no request";
  EXPECT_EQ(again.DayCount(), 365);
}

TEST_F(TCachedFetch, ASetThatFailsAsAWholeIsNotReplayed) {
  const struct {
    const char* Name;
    std::function<std::string(const std::string& url)> Reply;
    const char* Message;  // a part of the error
  } cases[] = {
      {"one vertical plane 31 days short",
       [](const std::string& url) {
         // Only one of the 13 URLs has this aspect, so a single plane has 334 days, 365 less 31,
         // and disagrees with the others.
         const bool north = url.find("aspect=-180") != std::string::npos;
         return SeriesResponse(2010, north ? 334 : 365, Hours);
       },
       "334"},
      {"another place",
       [](const std::string&) {
         std::string text = SeriesResponse(2010, 365, Hours);
         return text.replace(text.find("47.500"), 6, "45.000");
       },
       "45.000"},
      {"another year", [](const std::string&) { return SeriesResponse(2016, 365, Hours); }, "2016"},
  };
  for (const auto& c : cases) {
    Service.Reply = c.Reply;
    Service.Requests = 0;
    TPVGISMetData data;
    // A marker that must survive: a failed fetch may not touch the caller's data.
    data.DatabaseName = "before";
    for (int run = 0; run < 2; ++run) {
      try {
        Fetch(data);
        ADD_FAILURE() << c.Name << ": accepted";
      } catch (const TOrvexError& error) {
        EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos)
            << c.Name << ": " << error.what();
      }
    }
    EXPECT_EQ(data.DatabaseName, "before") << c.Name;
    // Two runs of 13. Had the first run stored any reply, the second would have asked for fewer.
    EXPECT_EQ(Service.Requests, 26) << c.Name << ": the second run asks the service again";
    EXPECT_EQ(FilesInCache(), 0u) << c.Name << ": nothing kept, no temporary left";
  }
}

TEST_F(TCachedFetch, SetsWithAndWithoutAUserHorizonAreKeptApart) {
  TPVGISMetData open;
  ASSERT_EQ(Fetch(open), TTransferOutcome::Complete);
  // The horizon is written into each URL, so the shaded set gets 13 keys of its own and the totals
  // rise from 13 to 26.
  Request.Horizon = THorizonProfile{{0, 10, 25, 10}};
  TPVGISMetData shaded;
  ASSERT_EQ(Fetch(shaded), TTransferOutcome::Complete);
  EXPECT_EQ(Service.Requests, 26) << "a profile is another question, not a cache hit";
  EXPECT_EQ(FilesInCache(), 26u);
  EXPECT_EQ(shaded.Horizon, Request.Horizon) << "the set says which horizon it was asked with";
  EXPECT_FALSE(open.Horizon.IsSet());
  // Both stay in the disk cache for the next run, and in memory within one.
  TDataSetCache memory;
  // Memory holds just the shaded set, so the open one has to come from disk, which leaves the
  // request count at 26.
  memory.Add(shaded);
  Request.Horizon = {};
  TPVGISMetData again;
  ASSERT_EQ(FetchDataSet(Request, memory, CachingTransfer(Service.Transfer(), Cache), again),
            TTransferOutcome::Complete);
  EXPECT_FALSE(again.Horizon.IsSet()) << "the memory's shaded set is no answer for the open one";
  EXPECT_EQ(Service.Requests, 26);
}

TEST_F(TCachedFetch, AnEntryTheReaderRefusesIsRemoved) {
  TPVGISMetData data;
  ASSERT_EQ(Fetch(data), TTransferOutcome::Complete);
  // A maintenance page behind a valid header, for the horizontal plane's request.
  Cache->Store(DataSetRequestUrls(Root, data).front(), "<html>Maintenance</html>");
  // This run reads the bad entry from disk, throws and drops it. The next run finds 12 entries and
  // asks for one, so the total is 13 + 0 + 1 = 14.
  EXPECT_THROW(Fetch(data), TOrvexError);
  ASSERT_EQ(Fetch(data), TTransferOutcome::Complete);
  EXPECT_EQ(Service.Requests, 14) << "only the refused reply is asked for again";
}

// The plane of a data-set URL: 12 for the horizontal one, else by its aspect.
int PlaneOf(const std::string& url) {
  // Matches angle=0.000000 but not angle=90.000000, where a 9 follows the equals sign.
  if (url.find("angle=0") != std::string::npos) return HorizontalPlane;
  const size_t at = url.find("aspect=") + 7;
  // stoi stops at the decimal point. Aspect -180 gives plane 0, and 150 gives 330 / 30 = 11.
  return (std::stoi(url.substr(at)) + 180) / 30;
}

// Every plane's beam names its plane, so a reply read into the wrong plane shows.
std::string PlaneReply(const std::string& url) {
  const int plane = PlaneOf(url);
  return SeriesResponse(2010, 365, [plane](int, int) {
    return fmt::format("{}.0,2.0,0.5,10.0,4.5,1.0,0", 100 + plane);
  });
}

// The replies handed on one by one in the order given (indexes of the call), as a client does
// when they arrive; `handed` counts the ones the reader took without throwing.
TTransferAll InOrder(std::vector<size_t> order, int& handed,
                     std::function<THttpResult(const std::string& url)> answer) {
  // The order and the answer function are copied, but handed is a reference, so the caller's
  // counter must outlive the callable.
  return [order, &handed, answer](const std::vector<std::string>& urls, const TResultSink& each) {
    for (const size_t i : order) {
      if (i >= urls.size()) continue;
      each(i, answer(urls[i]));
      // Skipped when the sink throws, and the exception also ends the loop. A reply refused at
      // index 3 therefore leaves the count at 3.
      ++handed;
    }
  };
}

THttpResult OkReply(std::string body) {
  THttpResult result;
  result.Ok = true;
  result.Status = 200;
  result.Body = std::move(body);
  return result;
}

TEST_F(TCachedFetch, RepliesAreReadAsTheyArriveInWhateverOrder) {
  const std::vector<size_t> forward = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::vector<size_t> orders[] = {forward,
                                        {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                                        {3, 1, 2, 0, 7, 12, 4, 5, 6, 11, 8, 10, 9}};
  for (const std::vector<size_t>& order : orders) {
    int handed = 0;
    TDataSetCache memory;
    TPVGISMetData data;
    ASSERT_EQ(FetchDataSet(Request, memory,
                           InOrder(order, handed,
                                   [](const std::string& url) { return OkReply(PlaneReply(url)); }),
                           data),
              TTransferOutcome::Complete);
    ASSERT_EQ(data.DayCount(), 365);
    // The horizontal reply comes first in the call but belongs at index 12 of IDIR, so its 112
    // shows that the position in the call is not taken for the plane.
    for (const size_t day : {size_t{0}, size_t{364}})
      for (size_t p = 0; p < static_cast<size_t>(PlaneCount); ++p)
        EXPECT_EQ(data.Days[day].HourRecords[12].IDIR[p], 100.0f + static_cast<float>(p))
            << "plane " << p << ", first reply " << order.front();
  }
}

TEST_F(TCachedFetch, ARefusedReplyEndsTheTransfersAtOnceAndKeepsNothing) {
  const struct {
    const char* Name;
    int BadPlaneAt;  // the index in the call of the reply that is no data
    bool Cancelled;  // the replies after it are cancelled instead
    // A cancelled reply does not make the sink throw, so all 13 are handed on in the last case,
    // against 0 and 3 for the refused ones.
    int Handed;      // replies the reader took before the call ended
  } cases[] = {
      {"horizontal refused", 0, false, 0},
      {"fourth refused", 3, false, 3},
      {"cancelled after five", 5, true, 13},
  };
  for (const auto& c : cases) {
    int handed = 0;
    const auto answer = [&c](const std::string& url) {
      // Turns the plane back into its place in the call: horizontal is 0, and vertical plane 2 is
      // 3.
      const int index = PlaneOf(url) == HorizontalPlane ? 0 : PlaneOf(url) + 1;
      if (index == c.BadPlaneAt && !c.Cancelled) return OkReply("<html>Maintenance</html>");
      if (index >= c.BadPlaneAt && c.Cancelled) {
        THttpResult cancelled;
        cancelled.Cancelled = true;
        return cancelled;
      }
      return OkReply(PlaneReply(url));
    };
    std::vector<size_t> order(13);
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    TDataSetCache memory;
    TPVGISMetData data;
    data.DatabaseName = "before";
    const TTransferAll transfer = CachingTransfer(InOrder(order, handed, answer), Cache);
    if (c.Cancelled) {
      EXPECT_EQ(FetchDataSet(Request, memory, transfer, data), TTransferOutcome::Cancelled)
          << c.Name;
    } else {
      EXPECT_THROW(FetchDataSet(Request, memory, transfer, data), TOrvexError) << c.Name;
    }
    EXPECT_EQ(handed, c.Handed) << c.Name;
    EXPECT_EQ(data.DatabaseName, "before") << c.Name;
    EXPECT_EQ(FilesInCache(), 0u) << c.Name << ": nothing kept, no temporary left";
  }
}

TEST_F(TCachedFetch, AMultiYearReplyWithoutEveryYearIsShownButNotKept) {
  // 2010 and 2011 asked, only 2010 in the reply.
  const TPlaneQuery query{47.5f, 19.04f, "PVGIS-SARAH3", "2010", DataTypeDaily, 0, 0, Root, {}};
  for (int run = 1; run <= 2; ++run) {
    const auto days =
        QueryHorizontalYears(query, "2011", CachingTransfer(Service.Transfer(), Cache));
    ASSERT_TRUE(days);
    EXPECT_EQ(days->size(), 365u);
    // Each run sends one request for its single plane. A stored reply would have left the count at
    // 1 in the second run.
    EXPECT_EQ(Service.Requests, run);
  }
  EXPECT_EQ(FilesInCache(), 0u);
}

}  // namespace
}  // namespace orvex
