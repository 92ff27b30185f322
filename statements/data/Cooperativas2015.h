#pragma once
// The balance sheets and profit and loss accounts of the cooperatives'
// abbreviated and PYME forms of 2015 (screens 257, 258, 264 and 265) as
// members of the 2014 engine and page frame, built from lines and totals
// of their own instead of a 2010 edition: every line up to the last one
// transferred reads its own definition line and the totals none; no
// hidden boxes and no breakdown; the 2014 frame's switches, but a screen
// opened from the menu never warns of a stored corporate-tax return; the
// pack's form template named by Informe, its pictures by Fondo.

#include <QList>

#include "statements/data/Estados2014.h"

// What a cooperative member sets beyond the 2014 data: the box family
// (balance sheet or lines), document, definition kind, its totals in
// order and, on a balance sheet, the lines of its check.
struct TCooperativa2015 {
  TFamiliaCasillas Familia = TFamiliaCasillas::Balance;
  int Documento = 0;
  int Tipo = 0;
  QList<TTotalMiembro> Totales;
  QString TotalActivo;
  QString TotalPasivo;
  TDatos2014 Datos;
};

// What tells the two balance sheets apart: document, definition kind,
// screen, page code, the form in the pack's file names ("ABREVIADO",
// "PYME": the template BALANCE_ + form, the pictures IBALANCE_ + form, the
// folder \ZIDUDU\CUENTAS\2015\ + form + COOPERATIVA\), the pack, and the
// form in the mail subject and the PDF's name ("Abreviado", "de Pymes").
struct TBalanceCooperativa2015 {
  int Documento = 0;
  int Tipo = 0;
  int Pantalla = 0;
  int Paso = 0;
  const char* Forma = "";
  const char* Descarga = "";
  const char* Nombre = "";
};
// A balance sheet of three pages with the rows and totals of Tabla: the
// check of its last asset line against its last line, every line of each
// side transferred.
TCooperativa2015 BalanceCooperativa2015(const TTabla2014& Tabla, const TBalanceCooperativa2015& Balance);

// The member of rows Filas (every line, in screen order, with its caption,
// page and top).
TMiembroEstado MiembroCooperativa2015(const QList<TFila2014>& Filas, const TCooperativa2015& Cooperativa);
// The layout of the 2014 pages with each page's own height (Altos, page 1
// on).
TDisposicionPaginas DisposicionCooperativa2015(const QList<TFila2014>& Filas, const TPaginas2014& Paginas,
                                               const QList<int>& Altos);
