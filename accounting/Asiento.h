#pragma once
// The journal entry as one object: its header (file 6), its lines (file 7)
// and the analytic (25), works (78) and justification (80) rows that hang
// from it. Comprobar applies each rule of a save once and returns, in
// order, the refusals and the questions with their texts, so that every
// window is shown before the posting guard opens; ComprobarEstado reads
// again, inside the guard, what another workstation may have changed
// meanwhile (the period closed, the month locked) and refuses without a
// window; Grabar writes the entry's rows under the posting guard. The
// posting routines (GrabarAsiento, GrabarApunte, ContabilizarFactura) and
// the entry screen build their rows here, so that an entry line is the
// same row whichever road writes it.

#include <QList>
#include <QString>
#include <optional>

#include "accounting/Asientos.h"

struct TCabeceraAsiento {
  QString Periodo;    // found from Fecha by the posting checks when empty
  QString Serie;
  int Documento = 0;  // 0 asks for the next free number, written back here
  int Fecha = 0;      // yyyymmdd
  QString Concepto;
  double Debe = 0.0;
  double Haber = 0.0;
  bool Doble = false;
  int Tipo = 0;  // ASITIP: 1 and 2 issued- and received-invoice entries
  int TipoIntroduccion = 0;
  int CodigoTesoreria = 0;
  // Further columns of the header that the road fills (an invoice's data,
  // the entry screen's fields).
  TValoresAsiento Otros;
};

struct TLineaAsiento : TDatosApunte {
  // Written when given; a new line gets an empty voucher and no pairing.
  std::optional<QString> Justificante;
  std::optional<int> Punteo;  // LINPUN
  TValoresAsiento Otros;
};

// An analytic, works or justification row: its number under the entry and
// its columns.
struct TFilaReparto {
  int Linea = 0;
  TValoresAsiento Valores;
};

enum class TClaseAviso { Rechazo, Pregunta };

// The rules of the entry screen's save, in the order they are applied.
enum class TReglaAsiento {
  PeriodoInexistente,
  PeriodoCerrado,
  MesBloqueado,
  SubcuentaBloqueada,
  AsientoApertura,
  AsientoAutomatico,
  SinApuntes,
  DescuadreNoPermitido,
  Descuadre,
  TipoIVAAnterior,
  DistribucionAnalitica,
  DistribucionJustificacion,
  DistribucionObras,
  FaltanDatosFactura,
};

struct TAvisoAsiento {
  TReglaAsiento Regla = TReglaAsiento::PeriodoInexistente;
  TClaseAviso Clase = TClaseAviso::Rechazo;
  QString Texto1;
  QString Texto2;
};

// What the entry screen knows of the entry beyond its rows.
struct TDatosPantallaAsiento {
  bool Nuevo = true;       // the entry is not stored yet
  bool Modificado = false; // something of the entry changed on screen
  // The counterparts are worked out again (a line's subaccount or amount
  // changed), which asks for the invoice data of an entry with VAT lines.
  bool Contrapartidas = false;
  bool DatosFactura = false;  // a movement type and a counterparty
  QList<double> PorcentajesIVA;
  int FechaFactura = 0;
};

class TAsiento {
 public:
  explicit TAsiento(bool Actual = true) : actual(Actual) {}

  bool Actual() const { return actual; }
  TCabeceraAsiento Cabecera;
  QList<TLineaAsiento> Lineas;
  QList<TFilaReparto> Analitica;
  QList<TFilaReparto> Obras;
  QList<TFilaReparto> Justificacion;

  // Sums over the lines and rows, rounded after every addition.
  double TotalDebe() const;
  double TotalHaber() const;
  double Descuadre() const;
  double TotalAnalitica() const;  // IMPDEB minus IMPHAB
  double TotalJustificacion() const;
  double TotalObras() const;
  // The header's debit and credit from the lines.
  void SumarLineas();

  // The checks of a posting's header (GrabarAsiento, ContabilizarFactura),
  // see ComprobarCabeceraAsiento: 0, or the number of the refusal with its
  // text. Fills the period from the date when none is given.
  int ComprobarCabecera(bool ComprobarCerrado, QString& TextoIncidencias);

  // The entry screen's rules, in order, each applied once: every refusal
  // and question that the entry meets (the screen shows them in order and
  // stops at the first refusal or the first question answered no). The
  // period is read again from its file and made current.
  QList<TAvisoAsiento> Comprobar(const TDatosPantallaAsiento& Datos) const;
  // Inside the save's transaction: the period's row read again, the first
  // refusal that another workstation's change now causes (period gone or
  // closed, month locked), none when the entry may still be written.
  // EsFactura: the month's "P" mark counts.
  std::optional<TAvisoAsiento> ComprobarEstado(bool EsFactura) const;

  // The whole entry under one posting guard: the header (a new number when
  // Documento is 0), the rows of an entry already there replaced, every
  // line and row. Engine errors raise ErrorBaseDatos and leave no row.
  void Grabar();

  // The rows one at a time, for the roads that post line by line (the
  // caller holds the posting guard). The header: with NumeroNuevo a number
  // another workstation took meanwhile gives way to the next free one.
  void GrabarCabecera(bool NumeroNuevo);
  // The header's debit and credit alone, on the header already there.
  void GrabarTotales() const;
  // The next free number of the entry's period and series: after the ones
  // this transaction took, or the highest one stored plus 1.
  int SiguienteNumero() const;
  void GrabarLinea(const TLineaAsiento& Linea) const;
  // Fichero is 25, 78 or 80 (plus 8000 off the current company).
  void GrabarReparto(int Fichero, const TFilaReparto& Fila) const;
  // The lines and the analytic, works and justification rows of the entry.
  void BorrarLineas() const;

 private:
  QStringList Clave() const;
  int Desplazamiento() const { return actual ? 0 : 8000; }
  // True when this transaction inserted the header as a new entry, so
  // that none of its rows can be there yet.
  bool CabeceraNueva() const;
  bool actual;
};
