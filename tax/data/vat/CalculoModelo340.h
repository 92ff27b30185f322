#pragma once
// Modelo 340 from the ledger: the month's invoice entries (file 6, with the
// customer's or supplier's subaccount joined) turned into the four VAT
// record books of the return (issued 421, received 422, intra-community
// 423, investment goods 424), one line per non-empty VAT slot, the payment
// lines of the cash-basis invoices (file 76) after their slots; and the
// books of a saved return read back, with the draft's rows built from them.

#include <QList>
#include <QString>

class TCadenaFiltro;
struct TResultadoSQL;

enum TLibro340 { lbEmitidas = 0, lbRecibidas = 1, lbIntra = 2, lbBienes = 3 };

// One line of a book; each book uses the columns of its file.
struct TLinea340 {
  int Numero = 0;  // NUM
  QString NIF;
  QString Nombre;
  QString Representante;  // REP
  QString Pais;
  int ClaveIdentificacion = 0;  // CLAIDE
  QString NumeroFactura;
  int FechaExpedicion = 0;
  int FechaOperacion = 0;
  int Clave = 0;  // CLAVE, the book's operation key
  double Base = 0.0;
  double TipoIVA = 0.0;
  double Cuota = 0.0;
  double Total = 0.0;
  // Issued and received books.
  int FacturasAcumuladas = 0;  // ACUNUM
  QString PrimeraFactura;
  QString UltimaFactura;
  // Issued book.
  double TipoRecargo = 0.0;
  double CuotaRecargo = 0.0;
  bool Recargo = false;  // RECEQU "*"
  int Situacion = 0;
  QString Catastral;
  int AnoMetalico = 0;
  double Metalico = 0.0;
  double SujetasIVA = 0.0;
  // Cash-basis payment (issued and received books): a payment line holds
  // these and no base, rate, VAT amount or total.
  int FechaPago = 0;  // FECCAJ
  double ImportePago = 0.0;  // IMPCAJ
  int MedioPago = 0;  // MODCAJ
  QString DescripcionPago;  // NOMCAJ
  // Intra-community book.
  QString Domicilio;
  QString Poblacion;
  QString Postal;  // POS, text
  int TipoFactura = 0;  // TIP: 1 issued, 2 received
  QString OtrasFacturas;
  int Plazo = 0;
  QString DescripcionBienes;  // DESBIE
  // Investment goods book.
  double Prorrata = 0.0;
  int FechaInicio = 0;  // FECINI
  QString IdentificacionEntrega;  // IDEENT
  QString IdentificacionBien;  // IDEBIE
};

struct TLibros340 {
  QList<TLinea340> Libro[4];
  bool Cancelado = false;
};

// The book's key of a cash-basis invoice from its stored key (type 44 for
// issued, 45 for received invoices): 0 when the table has none.
int ClaveCriterioCaja340(int TipoAsiento, int Clave);
// The investment goods book's key from the received invoice's key.
int ClaveBienes340(int Clave);
// The intra-community book's key: 1 for issued 22 or received 19, 2 for
// issued 23 or received 20, 0 otherwise.
int ClaveIntra340(int TipoAsiento, int Clave);
// The agency's letter of a book's key; a blank for a code not listed.
QString LetraClave340(TLibro340 Libro, int Clave);

// The three queries of the calculation on file 6 (passes 1 to 3): columns
// with the subaccount's joined, and conditions for year Ano, month Mes.
QString CamposPase340(int Pase);
TCadenaFiltro FiltroPase340(int Pase, int Ano, int Mes);

// The calculation of month Mes (days 1 to 31) of year Ano: the progress
// window "Calculando Modelo 340" with cancel (a cancel keeps the lines made
// so far), pass 1 (issued and received), pass 2 (intra-community) and, for
// month 12, pass 3 (the year's investment goods). Each pass is one query;
// the month's payments of file 76 are read once, and each customs
// subaccount once. Engine errors reach the caller as ErrorBaseDatos.
TLibros340 CalcularModelo340(int Ano, int Mes);

// The book's columns as the bar's buffer takes them (key ANO, TIPDEC, PER,
// NUM first), and its lines as those rows.
QStringList ColumnasLibro340(TLibro340 Libro);
TResultadoSQL FilasLibro340(TLibro340 Libro, int Ano, int Tipo, int Periodo, const QList<TLinea340>& Lineas);
// A book's line from a row of its file (columns by name).
TLinea340 LineaDesdeFila340(TLibro340 Libro, const QStringList& Columnas, const QVariantList& Fila);

// The four books of the saved return (files 421 to 424) in NUM order, one
// query each.
TLibros340 LeerLibros340(int Ano, int Tipo, int Periodo);

// The draft's rows ("Borrador53": LIN, NUM, NIF, NOM, CLA, BAS, TIP, CUO,
// TOTFAC, PAI, FECOPE, FECEXP): per book with lines a heading, an empty
// row, the lines, an empty row, the totals and an empty row.
inline constexpr const char* kDefinicionBorrador340 =
    "I_LIN*,I_NUM,S20_NIF,S40_NOM,S1_CLA,R_BAS,R_TIP,R_CUO,R_TOTFAC,S2_PAI,I_FECOPE,I_FECEXP";
struct TFilaBorrador340 {
  int Linea = 0;
  int Numero = 0;
  QString NIF;
  QString Nombre;
  QString Clave;
  double Base = 0.0;
  double Tipo = 0.0;
  double Cuota = 0.0;
  double Total = 0.0;
  QString Pais;
  int FechaOperacion = 0;
  int FechaExpedicion = 0;
};
QList<TFilaBorrador340> FilasBorrador340(const TLibros340& Libros);
// "Borrador modelo 340. Abril 2014".
QString TituloBorrador340(int Ano, int Periodo);
