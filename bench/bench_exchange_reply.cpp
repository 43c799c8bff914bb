#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/exchange/ExchangeText.h"

namespace {

// An entry reply of about 1 MiB: the member record, then small numbered messages, each with the
// six keys the message board reads.
std::string MessageReply(int messages) {
    std::string reply = "OK登録者名:name\\;OK:" + std::to_string(messages) + "\\;";
    for (int i = 1; i <= messages; ++i) {
        const std::string n = std::to_string(i);
        for (const char* key : {"msgContent:c", "msgDate:20240101", "msgFrom:OS0001", "msgFileSize2:t",
                                "msgFile1:OS0001_P1[7/f", "msgFileSize1:1KB"})
            reply += n + key + "\\;";
    }
    return reply;
}

const std::vector<std::string> kNames = {
    "msgContent:", "msgDate:", "msgFrom:", "msgFileSize2:", "msgFile1:", "msgFileSize1:"};

void BM_ReadNumberedKeys(benchmark::State& state) {
    const std::string reply = MessageReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const tesk::SjisBytes bytes(reply);
        const tesk::NumberedKeys keys(bytes, kNames);
        std::size_t total = 0;
        for (int i = 1; keys.Has(i); ++i)
            for (std::size_t k = 0; k < kNames.size(); ++k) total += keys.Value(i, k).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
// 1,000 messages, and the 9,000 of a reply of about 1 MiB.
BENCHMARK(BM_ReadNumberedKeys)->Arg(1000)->Arg(9000)->Unit(benchmark::kMillisecond);

}  // namespace
