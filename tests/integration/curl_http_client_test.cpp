// The real libcurl client against pvgis-standin: transfers, faults, TLS and cancelling.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/http_client.h"
#include "run_command.h"
#include "standin_process.h"
#include "support/temp_dir.h"
#include "test_pki.h"
#include "text_helpers.h"

namespace orvex {
namespace {

using test::Contains;

using test::TStandin;

std::string SeriesTarget(int fromYear, int toYear, double angle = 30, double aspect = 0) {
  return fmt::format(
      "/api/seriescalc?lat=45.000000&lon=8.000000&raddatabase=PVGIS-SARAH&usehorizon=1"
      "&components=1&angle={:f}&aspect={:f}&startyear={}&endyear={}",
      angle, aspect, fromYear, toYear);
}

// The horizontal plane, then the twelve vertical ones facing bearing i * 30 degrees.
std::vector<std::string> ThirteenPlaneUrls(const TStandin& standin) {
  std::vector<std::string> urls = {standin.Url(SeriesTarget(2015, 2015, 0, 0))};
  // Plane i lands at index i + 1, so index k holds aspect (k - 1) * 30 - 180: index 1 is -180,
  // index 5 is -60, index 12 is 150. The tests below compute the expected aspect from the index
  // with this same formula, so the order here must stay.
  for (int i = 0; i < 12; ++i)
    urls.push_back(standin.Url(SeriesTarget(2015, 2015, 90, i * 30 - 180)));
  return urls;
}

// A data line of the hourly series: the ninth character ends the date ("20150101:0010,...").
int SeriesDataLines(const std::string& body) {
  std::istringstream lines(body);
  int count = 0;
  // The length is tested first so that line[8] exists. A header line such as "Azimuth: 30 deg. "
  // has its colon at index 7 and is not counted; "20150101:0010,..." has it at index 8 and is.
  for (std::string line; std::getline(lines, line);)
    if (line.size() > 10 && line[8] == ':') ++count;
  return count;
}

// The value of a line "Name: value" of the stand-in's /echo answer.
std::string EchoField(const std::string& body, const std::string& name) {
  std::istringstream lines(body);
  // The first matching line wins and the name is compared case-sensitively. A field that is there
  // but empty gives "", which stays distinct from "<missing>".
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(name + ": ")) return line.substr(name.size() + 2);
  return "<missing>";
}

// Short limits so that a test of a failure ends soon; the fields not set here keep the defaults of
// THttpOptions. Tests that need another limit change their own copy before they make the client.
THttpOptions FastOptions() {
  THttpOptions options;
  options.ConnectTimeoutSeconds = 5;
  options.TransferTimeoutSeconds = 20;
  options.FirstRetryWaitMilliseconds = 10;
  return options;
}

class CurlHttpClient : public testing::Test {
 protected:
  // gtest runs this once before the first test of a suite. The derived fixtures inherit it, so
  // their suites get it too.
  static void SetUpTestSuite() { test::KeepLocalRequestsOffProxies(); }
};

TEST_F(CurlHttpClient, HourlySeriesHasALineForEveryHourOfThePeriod) {
  TStandin standin;
  const auto client = MakeCurlHttpClient(FastOptions());
  const struct {
    // 2016 is a leap year, so the pair of years has 365 + 366 = 731 days, that is 17544 hourly
    // lines.
    int From, To, Days;
  } cases[] = {{2015, 2015, 365}, {2016, 2016, 366}, {2015, 2016, 731}};
  for (const auto& c : cases) {
    const THttpResult result = client->Get(standin.Url(SeriesTarget(c.From, c.To)));
    ASSERT_TRUE(result.Ok) << result.Error;
    EXPECT_EQ(result.Status, 200);
    EXPECT_TRUE(result.Error.empty());
    EXPECT_EQ(SeriesDataLines(result.Body), 24 * c.Days) << c.From << "-" << c.To;
  }
}

TEST_F(CurlHttpClient, GetAllReturnsTheAnswersInTheOrderOfTheUrls) {
  TStandin standin;
  const auto client = MakeCurlHttpClient(FastOptions());
  const std::vector<std::string> urls = ThirteenPlaneUrls(standin);
  // The same URLs go out one call after another with three values of parallel, 0 among them; order
  // and completeness must not depend on it.
  for (int parallel : {0, 4, 13}) {
    std::vector<int> reported;
    // Returning true lets the call go on; CancelFromProgressMarksTheRestCancelled shows what false
    // does.
    const auto results = client->GetAll(urls, parallel, [&](int finished) {
      reported.push_back(finished);
      return true;
    });
    ASSERT_EQ(results.size(), urls.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
      ASSERT_TRUE(results[i].Ok) << results[i].Error;
      // The cast comes before the subtraction because i is unsigned: for i = 1 the value 0 - 180
      // would otherwise wrap round to a huge number.
      const int aspect = i == 0 ? 0 : static_cast<int>(i - 1) * 30 - 180;
      EXPECT_TRUE(Contains(results[i].Body, fmt::format("\r\nAzimuth: {} deg. \r\n", aspect)))
          << "parallel " << parallel << ", result " << i;
      EXPECT_EQ(SeriesDataLines(results[i].Body), 24 * 365);
    }
    ASSERT_FALSE(reported.empty());
    // Sorted, not strictly rising: the callback may report the same count more than once, as it
    // also runs while no transfer has finished.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 13);
  }
  // Three rounds of 13 URLs make 39 requests; more would mean that something was sent twice.
  EXPECT_EQ(standin.RequestLog().size(), 3 * urls.size());
}

// Each result reaches the sink once, before the call returns; a sink that throws ends the
// transfers still under way, gives the exception to the caller and frees every running place of
// the process's gate, so the next call runs whole.
TEST_F(CurlHttpClient, GetEachHandsOnEveryResultOnceAndStopsWhenTheSinkThrows) {
  // The latency leaves planes unfinished when the first result reaches the sink, so the sink that
  // throws below has something to stop.
  TStandin standin({"--latency-ms", "100"});
  const auto client = MakeCurlHttpClient(FastOptions());
  const std::vector<std::string> urls = ThirteenPlaneUrls(standin);
  std::vector<int> seen(urls.size(), 0);
  client->GetEach(urls, 4, nullptr, [&](std::size_t index, THttpResult&& result) {
    // Inside the lambda a failed ASSERT returns only from this one sink call, but that is enough
    // to keep seen[index] within the vector.
    ASSERT_LT(index, urls.size());
    ++seen[index];
    EXPECT_TRUE(result.Ok) << result.Error;
    const int aspect = index == 0 ? 0 : static_cast<int>(index - 1) * 30 - 180;
    EXPECT_TRUE(Contains(result.Body, fmt::format("\r\nAzimuth: {} deg. \r\n", aspect))) << index;
  });
  // Comparing with all ones catches a result that never came as well as one that came twice.
  EXPECT_EQ(seen, std::vector<int>(urls.size(), 1));

  // A type of its own, so that EXPECT_THROW can be satisfied only by the sink's exception and not
  // by an error of the client.
  struct TStop {};
  int calls = 0;
  EXPECT_THROW(client->GetEach(urls, 4, nullptr,
                               [&](std::size_t, THttpResult&&) {
                                 ++calls;
                                 throw TStop{};
                               }),
               TStop);
  EXPECT_EQ(calls, 1);
  // The log still holds the 13 requests of the first call, so a total under 26 means that the
  // second call sent fewer than its 13.
  EXPECT_LT(standin.RequestLog().size(), 2 * urls.size()) << "the rest were not sent";
  const auto results = client->GetAll(urls, 4, nullptr);
  for (const THttpResult& result : results) EXPECT_TRUE(result.Ok) << result.Error;
}

// The first failure ends the call: what finished before it keeps its answer, the rest come
// back stopped with a message of their own, and the failure itself keeps its status.
TEST_F(CurlHttpClient, OneFailingPlaneStopsTheRest) {
  // Only the target at index 5 contains this text. No --fail-mode is given, and the answer is then
  // a 500, as checked below.
  TStandin standin({"--fail-path", "aspect=-60.000000"});
  const auto client = MakeCurlHttpClient(FastOptions());
  const auto results = client->GetAll(ThirteenPlaneUrls(standin), 4, nullptr);
  ASSERT_EQ(results.size(), 13u);
  // Plane 4 faces bearing 120 degrees: aspect -60.
  EXPECT_FALSE(results[5].Ok);
  // The flag belongs to the transfers ended because of another one. The failure itself must not
  // carry it, or a caller could not tell the cause from its consequences.
  EXPECT_FALSE(results[5].StoppedBySibling);
  EXPECT_EQ(results[5].Status, 500);
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (i == 5) continue;
    // Which planes finish before the failure depends on timing, so either outcome is accepted for
    // them, but no third one.
    EXPECT_TRUE(results[i].Ok || results[i].StoppedBySibling) << i << ": " << results[i].Error;
  }
  // The last plane cannot start before the failure is known.
  EXPECT_TRUE(results[12].StoppedBySibling);
  // In English: "Stopped because another download failed."
  EXPECT_EQ(results[12].Error, "Leállítva, mert egy másik letöltés nem sikerült.");
  EXPECT_LT(standin.RequestLog().size(), 13u);
}

TEST_F(CurlHttpClient, ServerErrorFailsWithStatusAndBodyButNeverTheUrl) {
  // Only the first request is made to fail. If the client tried again, the second would succeed
  // and result.Ok would be true.
  TStandin standin({"--fail-nth", "1", "--fail-mode", "500"});
  const auto client = MakeCurlHttpClient(FastOptions());
  const std::string url = standin.Url(SeriesTarget(2015, 2015));
  const THttpResult result = client->Get(url);
  EXPECT_FALSE(result.Ok);
  EXPECT_FALSE(result.Cancelled);
  EXPECT_EQ(result.Status, 500);
  EXPECT_EQ(result.Error, "A szerver hibát jelzett: HTTP 500 Internal Server Error");
  // The query carries the coordinates of the place, so neither it nor the port of the server may
  // show up in a message meant for the user.
  EXPECT_FALSE(Contains(result.Error, "lat=")) << result.Error;
  EXPECT_FALSE(Contains(result.Error, std::to_string(standin.Port()))) << result.Error;
  // The body of an error answer is kept in the result; only the message leaves it out.
  EXPECT_EQ(result.Body, "stand-in: injected failure\n");
  EXPECT_EQ(standin.RequestLog().size(), 1u) << "500 is not retried";
}

TEST_F(CurlHttpClient, TooManyRequestsIsRetriedAfterTheServersWait) {
  // The first request draws the 429 and the second is answered normally. The caller sees just the
  // final success, while the log shows that the same target was asked for twice.
  TStandin standin({"--fail-nth", "1", "--fail-mode", "429"});
  const auto client = MakeCurlHttpClient(FastOptions());
  const std::string target = SeriesTarget(2015, 2015);
  const THttpResult result = client->Get(standin.Url(target));
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(SeriesDataLines(result.Body), 24 * 365);
  const std::vector<std::string> expected = {"GET " + target, "GET " + target};
  EXPECT_EQ(standin.RequestLog(), expected);
}

TEST_F(CurlHttpClient, RetriesEndAtTheLimit) {
  // --fail-path makes every request fail, unlike --fail-nth, so only the limit can end the
  // retries.
  TStandin standin({"--fail-path", "seriescalc", "--fail-mode", "429"});
  THttpOptions options = FastOptions();
  // The limit counts repeats, not attempts: 1 allows the first request and one more, hence the two
  // log entries below.
  options.MaxRetries = 1;
  const auto client = MakeCurlHttpClient(options);
  const THttpResult result = client->Get(standin.Url(SeriesTarget(2015, 2015)));
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Status, 429);
  EXPECT_EQ(result.Error, "A szerver hibát jelzett: HTTP 429 Too Many Requests");
  EXPECT_EQ(standin.RequestLog().size(), 2u);
}

TEST_F(CurlHttpClient, ClosedConnectionFails) {
  // One closed connection is enough here: libcurl sends a request again by itself only on a
  // connection it reuses, and a new client has none.
  TStandin standin({"--fail-nth", "1", "--fail-mode", "close"});
  const auto client = MakeCurlHttpClient(FastOptions());
  const THttpResult result = client->Get(standin.Url(SeriesTarget(2015, 2015)));
  EXPECT_FALSE(result.Ok);
  // Status 0 means that no HTTP status ever arrived, which tells a broken transfer from an answer
  // such as 500.
  EXPECT_EQ(result.Status, 0);
  EXPECT_TRUE(result.Error.starts_with("A kapcsolat megszakadt (")) << result.Error;
  EXPECT_TRUE(result.Body.empty());
}

TEST_F(CurlHttpClient, RefusedConnectionFails) {
  // A port that was free a moment ago and has no listener now.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves sin_port at 0, which asks the kernel for any free port; getsockname
  // below then reads which one it chose.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
  // The socket was bound but never listened. After the close nobody holds the port, so a
  // connection to it is refused at once and does not run into the connect timeout.
  close(fd);
  const auto client = MakeCurlHttpClient(FastOptions());
  const THttpResult result =
      client->Get(fmt::format("http://127.0.0.1:{}/echo", ntohs(address.sin_port)));
  EXPECT_FALSE(result.Ok);
  EXPECT_TRUE(result.Error.starts_with("A kapcsolat nem jött létre (")) << result.Error;
}

TEST_F(CurlHttpClient, BodyBeyondTheCapFails) {
  // The expected texts also pin the unit: 1 << 20 is a whole number of MiB and is shown as "1
  // MiB", while 200000 is not and is shown in bytes ("bájt").
  const struct {
    std::vector<std::string> StandinArguments;
    std::string Target;
    std::size_t MaxBytes;
    std::string Expected;
  } cases[] = {
      // The announced length is already too large.
      {{"--oversize-mb", "2"},
       "/echo",
       std::size_t{1} << 20,
       "A válasz túl nagy (több mint 1 MiB)."},
      // Compressed on the wire, too large once decoded: the cap counts decoded bytes.
      {{}, SeriesTarget(2015, 2015), 200000, "A válasz túl nagy (több mint 200000 bájt)."},
  };
  for (const auto& c : cases) {
    TStandin standin(c.StandinArguments);
    THttpOptions options = FastOptions();
    options.MaxResponseBytes = c.MaxBytes;
    const THttpResult result = MakeCurlHttpClient(options)->Get(standin.Url(c.Target));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Error, c.Expected);
    // Even a failed result may not hold more than the cap, so a huge answer cannot fill memory on
    // its way to being refused.
    EXPECT_LE(result.Body.size(), c.MaxBytes);
  }
}

// Four replies of 64 KiB at once against a cap of 150000 bytes: each would fit alone, together
// they may not, so memory stays bounded by the cap however many transfers run.
TEST_F(CurlHttpClient, TheCapHoldsForTheRepliesOfOneCallTogether) {
  TStandin standin({"--garbage"});
  THttpOptions options = FastOptions();
  options.MaxResponseBytes = 150000;
  const auto client = MakeCurlHttpClient(options);
  // First a single reply: 65536 bytes are under the cap, so a refusal below comes from adding the
  // replies up.
  ASSERT_TRUE(client->Get(standin.Url("/echo")).Ok);
  const std::vector<std::string> urls(4, standin.Url("/echo"));
  const std::vector<THttpResult> results = client->GetAll(urls, 4, nullptr);
  std::size_t kept = 0;
  bool tooLarge = false;
  // Two replies take 131072 bytes and fit, three would take 196608 and do not. Which ones get
  // through depends on timing, so the test checks only the sum of those kept and that at least one
  // was refused for its size.
  for (const THttpResult& result : results) {
    if (result.Ok) kept += result.Body.size();
    tooLarge = tooLarge || result.Error == "A válasz túl nagy (több mint 150000 bájt).";
  }
  EXPECT_TRUE(tooLarge);
  EXPECT_LE(kept, options.MaxResponseBytes);
}

TEST_F(CurlHttpClient, SilentServerEndsAtTheTransferTimeout) {
  TStandin standin({"--never-answer"});
  THttpOptions options = FastOptions();
  // The connection itself succeeds, so it is the transfer limit and not the connect limit that has
  // to end the wait.
  options.TransferTimeoutSeconds = 2;
  const THttpResult result = MakeCurlHttpClient(options)->Get(standin.Url("/echo"));
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Status, 0);
  EXPECT_TRUE(result.Error.starts_with("Időtúllépés (")) << result.Error;
}

TEST_F(CurlHttpClient, BinaryBodyArrivesWhole) {
  TStandin standin({"--garbage"});
  const THttpResult result = MakeCurlHttpClient(FastOptions())->Get(standin.Url("/echo"));
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(result.Body.size(), 65536u);
  // The string is built with an explicit length because the literal "\0" would turn into an empty
  // string, which every body contains. The NUL shows that the body is not handled as a C string,
  // which would end there.
  EXPECT_TRUE(Contains(result.Body, std::string(1, '\0')));
}

TEST_F(CurlHttpClient, SendsItsNameTheAcceptHeaderAndOffersCompression) {
  TStandin standin;
  const THttpResult byDefault = MakeCurlHttpClient(FastOptions())->Get(standin.Url("/echo"));
  ASSERT_TRUE(byDefault.Ok) << byDefault.Error;
  EXPECT_EQ(EchoField(byDefault.Body, "User-Agent"), "Orvex");
  // Compared with a default-constructed THttpOptions, so the test follows the default when it is
  // changed.
  EXPECT_EQ(EchoField(byDefault.Body, "Accept"), THttpOptions{}.Accept);
  EXPECT_TRUE(Contains(EchoField(byDefault.Body, "Accept-Encoding"), "gzip")) << byDefault.Body;

  THttpOptions options = FastOptions();
  options.UserAgent = "Tester/2";
  const THttpResult named = MakeCurlHttpClient(options)->Get(standin.Url("/echo"));
  EXPECT_EQ(EchoField(named.Body, "User-Agent"), "Tester/2");
}

TEST_F(CurlHttpClient, PostsAnEmptyMultipartForm) {
  TStandin standin;
  const THttpResult result = MakeCurlHttpClient(FastOptions())->PostEmptyForm(standin.Url("/echo"));
  ASSERT_TRUE(result.Ok) << result.Error;
  EXPECT_EQ(EchoField(result.Body, "method"), "POST");
  const std::string contentType = EchoField(result.Body, "Content-Type");
  const std::string prefix = "multipart/form-data; boundary=";
  // This must hold before the subtraction below: a value shorter than the prefix would wrap round,
  // as the sizes are unsigned.
  ASSERT_TRUE(contentType.starts_with(prefix)) << result.Body;
  // Nothing but the closing delimiter: "--" boundary "--" CR LF.
  const std::size_t boundary = contentType.size() - prefix.size();
  // The six extra bytes are two dashes before the boundary, two after it, and CR LF. A single form
  // field would make the body longer.
  EXPECT_EQ(EchoField(result.Body, "Content-Length"), std::to_string(boundary + 6));
}

TEST_F(CurlHttpClient, FollowsUpToFiveRedirects) {
  TStandin standin;
  const auto client = MakeCurlHttpClient(FastOptions());
  const THttpResult five = client->Get(standin.Url("/redirect/5"));
  ASSERT_TRUE(five.Ok) << five.Error;
  // The echoed target proves that the client reached the end of the chain and did not hand back
  // one of the redirect answers.
  EXPECT_EQ(EchoField(five.Body, "target"), "/echo");
  const THttpResult six = client->Get(standin.Url("/redirect/6"));
  EXPECT_FALSE(six.Ok);
  EXPECT_TRUE(six.Error.starts_with("Túl sok átirányítás")) << six.Error;
}

TEST_F(CurlHttpClient, CancelFromProgressMarksTheRestCancelled) {
  TStandin standin;
  const auto client = MakeCurlHttpClient(FastOptions());
  std::vector<std::string> urls;
  for (int year = 2011; year <= 2016; ++year) urls.push_back(standin.Url(SeriesTarget(year, year)));
  // With one transfer at a time the URLs run in order. The callback returns false once two are
  // finished, so of the six results 0 and 1 are whole and 2 to 5 are cancelled without ever being
  // sent.
  const auto results = client->GetAll(urls, 1, [](int finished) { return finished < 2; });
  ASSERT_EQ(results.size(), urls.size());
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (i < 2) {
      EXPECT_TRUE(results[i].Ok) << i << ": " << results[i].Error;
      EXPECT_FALSE(results[i].Cancelled);
    } else {
      EXPECT_FALSE(results[i].Ok);
      EXPECT_TRUE(results[i].Cancelled) << i;
      EXPECT_EQ(results[i].Error, "Megszakítva");
    }
  }
  EXPECT_EQ(standin.RequestLog().size(), 2u) << "nothing starts after the cancel";
}

TEST_F(CurlHttpClient, CancelTakesEffectWhileATransferWaits) {
  const struct {
    const char* Case;
    std::vector<std::string> StandinArguments;
  } cases[] = {
      {"waiting for an answer", {"--never-answer"}},
      {"waiting for a retry", {"--fail-path", "seriescalc", "--fail-mode", "429"}},
  };
  for (const auto& c : cases) {
    TStandin standin(c.StandinArguments);
    THttpOptions options = FastOptions();
    options.FirstRetryWaitMilliseconds = 30000;  // ignored: Retry-After says 1 s
    const auto client = MakeCurlHttpClient(options);
    int calls = 0;
    // Lets one progress call go by, then cancels: no transfer finishes meanwhile.
    const auto results =
        client->GetAll({standin.Url(SeriesTarget(2015, 2015))}, 1, [&](int finished) {
          EXPECT_EQ(finished, 0) << c.Case;
          // The first call returns true, the second false. This works only because the client
          // calls back while it merely waits; if it did so only after a finished transfer, the
          // first case would end in a timeout and the second in more requests.
          return ++calls < 2;
        });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].Cancelled) << c.Case << ": " << results[0].Error;
    EXPECT_EQ(results[0].Error, "Megszakítva") << c.Case;
    // In the retry case the single entry shows that the cancel came during the wait and the second
    // request never left.
    EXPECT_EQ(standin.RequestLog().size(), 1u) << c.Case;
  }
}

class CurlHttpClientTls : public CurlHttpClient {
 protected:
  // Dir must be declared before Pki: members are initialised in the order of declaration, and Pki
  // writes its files into Dir. gtest builds a new fixture for each test, so each has its own
  // authority.
  TTempDir Dir;
  test::TTestPki Pki = test::MakeTestPki(Dir.Path());
};

TEST_F(CurlHttpClientTls, SucceedsWithTheTestAuthority) {
  TStandin standin({"--cert", Pki.ServerCert.string(), "--key", Pki.ServerKey.string()}, true);
  THttpOptions options = FastOptions();
  options.CAFile = Pki.CAFile.string();
  const auto client = MakeCurlHttpClient(options);
  // The server certificate has to cover both the DNS name and the IP address, as the client checks
  // the host of the URL against it.
  for (const char* host : {"localhost", "127.0.0.1"}) {
    const THttpResult result = client->Get(standin.Url(SeriesTarget(2015, 2015), host));
    ASSERT_TRUE(result.Ok) << host << ": " << result.Error;
    EXPECT_EQ(SeriesDataLines(result.Body), 24 * 365);
  }
}

TEST_F(CurlHttpClientTls, RefusesAnUnknownAuthorityOrAnotherHostsCertificate) {
  // The first case has the right name but an unknown authority, the second a known authority but
  // the wrong name, so each check is proved without the other.
  const struct {
    const char* Case;
    std::filesystem::path Cert, Key;
    bool TrustTestAuthority;
    const char* Detail;
  } cases[] = {
      {"system store only", Pki.ServerCert, Pki.ServerKey, false, "certificate"},
      {"certificate of another host", Pki.OtherNameCert, Pki.OtherNameKey, true, "subject name"},
  };
  for (const auto& c : cases) {
    TStandin standin({"--cert", c.Cert.string(), "--key", c.Key.string()}, true);
    THttpOptions options = FastOptions();
    if (c.TrustTestAuthority) options.CAFile = Pki.CAFile.string();
    const THttpResult result =
        MakeCurlHttpClient(options)->Get(standin.Url(SeriesTarget(2015, 2015), "localhost"));
    EXPECT_FALSE(result.Ok) << c.Case;
    EXPECT_TRUE(result.Error.starts_with("A biztonságos kapcsolat nem jött létre ("))
        << c.Case << ": " << result.Error;
    // Both cases share the same Hungarian opening; the detail after it tells which of the two
    // checks refused the server.
    EXPECT_TRUE(Contains(result.Error, c.Detail)) << c.Case << ": " << result.Error;
    // The handshake fails before any HTTP is sent, so the coordinates in the query never reach a
    // server that did not prove its identity.
    EXPECT_TRUE(standin.RequestLog().empty()) << c.Case << ": no request may pass";
  }
}

// A request that went out over TLS never continues in the clear: the stand-in's redirect to
// plain http is refused before anything is sent there, while redirects within https go on.
TEST_F(CurlHttpClientTls, ARedirectFromHttpsToHttpIsRefused) {
  const std::vector<std::string> tls = {"--cert", Pki.ServerCert.string(), "--key",
                                        Pki.ServerKey.string()};
  THttpOptions options = FastOptions();
  options.CAFile = Pki.CAFile.string();
  const auto client = MakeCurlHttpClient(options);

  TStandin https(tls, true);
  // Run first with the same client to show that https redirects work, so the refusal below is due
  // to the change to plain http.
  const THttpResult within = client->Get(https.Url("/redirect/2"));
  ASSERT_TRUE(within.Ok) << within.Error;
  EXPECT_EQ(EchoField(within.Body, "target"), "/echo");

  std::vector<std::string> arguments = tls;
  for (const char* argument : {"--fail-path", "seriescalc", "--fail-mode", "tohttp"})
    arguments.emplace_back(argument);
  TStandin redirecting(arguments, true);
  const std::string url = redirecting.Url(SeriesTarget(2015, 2015));
  const THttpResult result = client->Get(url);
  EXPECT_FALSE(result.Ok);
  EXPECT_TRUE(result.Error.starts_with(
      "A szerver titkosítatlan (nem HTTPS) címre irányított át; a program ezt nem követte"))
      << result.Error;
  // From the '?' on, the URL is the whole query; the message may say what happened but not repeat
  // it.
  EXPECT_FALSE(Contains(result.Error, url.substr(url.find('?')))) << result.Error;
  EXPECT_EQ(redirecting.RequestLog().size(), 1u);
}

// libcurl's own certificate folder and bundle (/etc/ssl/certs on Debian) stand for the system
// store. To put an authority there without touching the machine, the test runs itself again in
// a private mount namespace with a folder of ours mounted over it; where namespaces are not
// allowed it is skipped.
constexpr const char* SystemStoreVariable = "ORVEX_TEST_FAKED_SYSTEM_STORE";
// The test means something only if libcurl really reads its authorities here, which
// CheckInsideFakedStore verifies before anything else.
constexpr const char* SystemStoreFolder = "/etc/ssl/certs";

class CurlHttpClientSystemStore : public CurlHttpClient {
 protected:
  // In the namespace: `dir` holds the system authority's server ("system/") and the authority
  // of the settings ("settings/ca.pem").
  static void CheckInsideFakedStore(const std::filesystem::path& dir) {
    TStandin standin({"--cert", (dir / "system" / "server.pem").string(), "--key",
                      (dir / "system" / "server.key").string()},
                     true);
    const std::string url = standin.Url(SeriesTarget(2015, 2015), "localhost");
    // The control: without a CAFile the server signed by the system authority must be accepted. If
    // it were not, the refusal below would prove nothing about CAFile.
    const THttpResult systemOnly = MakeCurlHttpClient(FastOptions())->Get(url);
    ASSERT_TRUE(systemOnly.Ok) << "the faked system store is not in use: " << systemOnly.Error;

    // The authority of the settings did not sign this server, so a success could come only from
    // the system store being consulted as well.
    THttpOptions options = FastOptions();
    options.CAFile = (dir / "settings" / "ca.pem").string();
    const THttpResult withCAFile = MakeCurlHttpClient(options)->Get(url);
    EXPECT_FALSE(withCAFile.Ok) << "the system store was still trusted";
    EXPECT_TRUE(withCAFile.Error.starts_with("A biztonságos kapcsolat nem jött létre ("))
        << withCAFile.Error;
    EXPECT_EQ(standin.RequestLog().size(), 1u);
  }
};

TEST_F(CurlHttpClientSystemStore, CAFileIsTheOnlyTrustedAuthority) {
  // The test plays two parts. Started normally it prepares the files and runs itself again; the
  // child finds the variable set, does the real checks and returns here, so it does not start a
  // further child.
  if (const char* dir = std::getenv(SystemStoreVariable)) return CheckInsideFakedStore(dir);

  TTempDir dir;
  std::filesystem::create_directory(dir.Path() / "system");
  std::filesystem::create_directory(dir.Path() / "settings");
  const test::TTestPki system = test::MakeTestPki(dir.Path() / "system", "Orvex System CA");
  // The result is not needed: the child finds this authority by its fixed path, settings/ca.pem
  // under the folder passed in the variable.
  test::MakeTestPki(dir.Path() / "settings", "Orvex Settings CA");
  // The store as Debian lays it out: the bundle and a link named by the subject's hash.
  const auto store = dir.Path() / "store";
  std::filesystem::create_directory(store);
  std::filesystem::copy_file(system.CAFile, store / "ca-certificates.crt");
  ASSERT_EQ(test::RunCommand({"openssl", "rehash", store.string()}).ExitCode, 0);

  // sh -c hands the first argument after the script to it as $0, here the store folder; the quotes
  // keep a path with spaces in one piece.
  const std::string mount = std::string("mount --bind \"$0\" ") + SystemStoreFolder;
  bool mountable = false;
  // A trial run of the mount alone, so that a machine without namespaces gives a skip and not a
  // failure. The mount vanishes with its namespace when sh ends.
  try {
    mountable =
        test::RunCommand({"unshare", "-rm", "sh", "-c", mount, store.string()}).ExitCode == 0;
  } catch (const std::runtime_error&) {
    // No unshare tool at all.
  }
  if (!mountable) GTEST_SKIP() << "no private mount namespace here (unshare -rm)";

  // The filter is built from the running test's own names, so it still selects exactly this test
  // after a renaming.
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string(info->test_suite_name()) + "." + info->name();
  // In the script $0 is the store, $1 this executable and $2 the filter. The && starts the test
  // only over a mounted store, and exec makes its exit code that of the command. The link
  // /proc/self/exe is read here because inside the shell it would name the shell.
  const test::TCommandResult child = test::RunCommand(
      {"unshare", "-rm", "sh", "-c", mount + " && exec \"$1\" --gtest_filter=\"$2\"",
       store.string(), std::filesystem::read_symlink("/proc/self/exe").string(), filter},
      {{SystemStoreVariable, dir.Path().string()}});
  // The exit code is not enough, as gtest also returns 0 when the filter matches nothing or the
  // test is skipped; the summary line shows that one test really ran and passed.
  EXPECT_TRUE(child.ExitCode == 0 && Contains(child.Output, "[  PASSED  ] 1 test"))
      << child.Output << child.Errors;
}

}  // namespace
}  // namespace orvex
