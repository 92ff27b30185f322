#pragma once
// Scanning pages through SANE: the library is loaded when asked, the
// source at a 1-based position among the devices it reports is opened,
// one page is read, and everything is released again.
// Tests put a scanner of their own in its place.

#include <QByteArray>
#include <QList>
#include <functional>

// One page: rows of 8-bit grey or 8-bit RGB pixels, packed.
struct TPaginaEscaneada {
  int Ancho = 0;
  int Alto = 0;
  bool Color = false;
  QByteArray Pixeles;
};

struct TResultadoEscaneo {
  enum TEstado {
    Correcto,
    SinBiblioteca,  // the scanning library cannot be loaded
    SinIniciar,     // the library does not start
    SinFuente,      // no source at that position, or it cannot be opened
    Fallo           // the source failed while scanning
  };
  TEstado Estado = Correcto;
  QList<TPaginaEscaneada> Paginas;
};

// The page (or pages) of one scan on source NumeroFuente (1-based).
TResultadoEscaneo EscanearPaginas(int NumeroFuente);

using TEscanerPaginas = std::function<TResultadoEscaneo(int NumeroFuente)>;
// An empty scanner brings SANE back.
void EstablecerEscanerPaginas(TEscanerPaginas Escaner);
