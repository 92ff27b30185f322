#pragma once
// The parts of the SANE interface (sane/sane.h, version 1) that the scanner
// and the list of scanners use: the library is loaded when it is needed, so
// its header is not required to build.

struct TDispositivoSane {
  const char* name;
  const char* vendor;
  const char* model;
  const char* type;
};
struct TParametrosSane {
  int format;  // 0 gray, 1 RGB, 2-4 single colour frames
  int last_frame;
  int bytes_per_line;
  int pixels_per_line;
  int lines;
  int depth;
};
using TManejador = void*;
using TSaneInit = int (*)(int*, void (*)(const char*, char*, char*));
using TSaneGetDevices = int (*)(const TDispositivoSane***, int);
using TSaneOpen = int (*)(const char*, TManejador*);
using TSaneStart = int (*)(TManejador);
using TSaneGetParameters = int (*)(TManejador, TParametrosSane*);
using TSaneRead = int (*)(TManejador, unsigned char*, int, int*);
using TSaneCancel = void (*)(TManejador);
using TSaneClose = void (*)(TManejador);
using TSaneExit = void (*)();
struct TRangoSane {
  int min;
  int max;
  int quant;
};
struct TDescriptorSane {
  const char* name;
  const char* title;
  const char* desc;
  int type;  // 0 bool, 1 int, 2 fixed, 3 string
  int unit;
  int size;
  int cap;
  int constraint_type;  // 0 none, 1 range, 2 word list, 3 string list
  union {
    const char* const* string_list;
    const int* word_list;  // the count first
    const TRangoSane* range;
  } constraint;
};
using TSaneGetOptionDescriptor = const TDescriptorSane* (*)(TManejador, int);
using TSaneControlOption = int (*)(TManejador, int, int, void*, int*);
constexpr int kCorrecto = 0;
constexpr int kFinDatos = 5;  // SANE_STATUS_EOF
constexpr int kSinDocumentos = 7;  // SANE_STATUS_NO_DOCS
constexpr int kTipoBool = 0, kTipoEntero = 1, kTipoFijo = 2, kTipoTexto = 3;
constexpr int kLimiteRango = 1, kLimiteLista = 2, kLimiteTextos = 3;
constexpr int kLeer = 0, kPoner = 1;
constexpr int kInactiva = 32;  // SANE_CAP_INACTIVE
