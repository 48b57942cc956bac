// Sound inputs, from which the fuzzer starts.
#pragma once

#include <vector>

#include "platform/bytes.h"

// Gives the active sheet a little of everything that a document can hold, in A1:C4.
void FillSampleSheet();

std::vector<Bytes> EntrySamples();
std::vector<Bytes> DocumentSamples();
std::vector<Bytes> GallerySamples();
std::vector<Bytes> PrefsSamples();
std::vector<Bytes> SylkSamples();
std::vector<Bytes> TextSamples();
std::vector<Bytes> SheetBlockSamples();
std::vector<Bytes> LinkBlockSamples();
std::vector<Bytes> ItemDataSamples();
std::vector<Bytes> PokeSamples();
std::vector<Bytes> PictureSamples();
