#include "platform/scan/Escaneo.h"

#include <QLibrary>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The parts of the SANE interface used here (sane/sane.h, version 1).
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
constexpr int kCorrecto = 0;
constexpr int kFinDatos = 5;  // SANE_STATUS_EOF

TEscanerPaginas& Escaner() {
  static TEscanerPaginas e;
  return e;
}

// The frame read as packed rows: 8-bit grey or RGB, 1-bit line art as grey.
TPaginaEscaneada Pagina(const TParametrosSane& p, const std::vector<unsigned char>& datos) {
  TPaginaEscaneada r;
  const int lineas = p.lines > 0 ? p.lines : (p.bytes_per_line > 0 ? int(datos.size()) / p.bytes_per_line : 0);
  if (lineas <= 0 || p.pixels_per_line <= 0 || (p.format != 0 && p.format != 1)) return r;
  if (!(p.depth == 8 || (p.depth == 1 && p.format == 0))) return r;
  const int canales = p.format == 1 ? 3 : 1;
  const int ancho = p.pixels_per_line * canales;
  r.Pixeles.reserve(ancho * lineas);
  int y = 0;
  for (; y < lineas; ++y) {
    const std::size_t inicio = std::size_t(y) * std::size_t(p.bytes_per_line);
    if (inicio + std::size_t(p.bytes_per_line) > datos.size()) break;
    const unsigned char* fila = datos.data() + inicio;
    if (p.depth == 8)
      r.Pixeles.append(reinterpret_cast<const char*>(fila), std::min(ancho, p.bytes_per_line));
    else
      for (int x = 0; x < p.pixels_per_line; ++x) r.Pixeles.append((fila[x / 8] & (0x80 >> (x % 8))) ? char(0) : char(255));
  }
  r.Ancho = p.pixels_per_line;
  r.Alto = y;
  r.Color = canales == 3;
  return r;
}

TResultadoEscaneo EscaneoSane(int NumeroFuente) {
  TResultadoEscaneo r;
  QLibrary biblioteca(QStringLiteral("sane"), 1);
  if (!biblioteca.load()) {
    r.Estado = TResultadoEscaneo::SinBiblioteca;
    return r;
  }
  auto iniciar = reinterpret_cast<TSaneInit>(biblioteca.resolve("sane_init"));
  auto dispositivos = reinterpret_cast<TSaneGetDevices>(biblioteca.resolve("sane_get_devices"));
  auto abrir = reinterpret_cast<TSaneOpen>(biblioteca.resolve("sane_open"));
  auto empezar = reinterpret_cast<TSaneStart>(biblioteca.resolve("sane_start"));
  auto parametros = reinterpret_cast<TSaneGetParameters>(biblioteca.resolve("sane_get_parameters"));
  auto leer = reinterpret_cast<TSaneRead>(biblioteca.resolve("sane_read"));
  auto cancelar = reinterpret_cast<TSaneCancel>(biblioteca.resolve("sane_cancel"));
  auto cerrar = reinterpret_cast<TSaneClose>(biblioteca.resolve("sane_close"));
  auto terminar = reinterpret_cast<TSaneExit>(biblioteca.resolve("sane_exit"));
  if (!iniciar || !dispositivos || !abrir || !empezar || !parametros || !leer || !cancelar || !cerrar || !terminar) {
    r.Estado = TResultadoEscaneo::SinBiblioteca;
    return r;
  }
  int version = 0;
  if (iniciar(&version, nullptr) != kCorrecto) {
    r.Estado = TResultadoEscaneo::SinIniciar;
    return r;
  }
  const TDispositivoSane** lista = nullptr;
  int cuantos = 0;
  if (dispositivos(&lista, 0) == kCorrecto && lista)
    while (lista[cuantos]) ++cuantos;
  TManejador h = nullptr;
  if (NumeroFuente < 1 || NumeroFuente > cuantos || abrir(lista[NumeroFuente - 1]->name, &h) != kCorrecto) {
    r.Estado = TResultadoEscaneo::SinFuente;
    terminar();
    return r;
  }
  r.Estado = TResultadoEscaneo::Fallo;
  TParametrosSane p{};
  if (empezar(h) == kCorrecto && parametros(h, &p) == kCorrecto) {
    std::vector<unsigned char> datos;
    unsigned char bloque[32768];
    int leidos = 0;
    int estado = kCorrecto;
    while ((estado = leer(h, bloque, int(sizeof bloque), &leidos)) == kCorrecto)
      datos.insert(datos.end(), bloque, bloque + leidos);
    if (estado == kFinDatos) {
      const TPaginaEscaneada pagina = Pagina(p, datos);
      if (pagina.Alto > 0) {
        r.Paginas << pagina;
        r.Estado = TResultadoEscaneo::Correcto;
      }
    }
  }
  cancelar(h);
  cerrar(h);
  terminar();
  return r;
}

}  // namespace

TResultadoEscaneo EscanearPaginas(int NumeroFuente) {
  return Escaner() ? Escaner()(NumeroFuente) : EscaneoSane(NumeroFuente);
}

void EstablecerEscanerPaginas(TEscanerPaginas E) { Escaner() = std::move(E); }
