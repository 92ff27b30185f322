#pragma once
// The .200 file of the 2013 return: its name and the parts of the record
// filled from the return's boxes and the company's parameters. Nothing
// here recomputes a box: it copies what the store shows.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "corptax/data/ModelosPDFSociedades.h"

struct TEstadoImpuesto200;
struct TParametrosActual;
class TCasillasImpuesto;

// The file's name: the company code, "_", "C" for a complementary return,
// "200_", the period code and ".200" (EMP01_200_2013.200). False, and no
// name, when the company code is not a plain name or the period code is
// not made of letters and digits only, so that the file always stays
// inside the chosen folder.
bool NombreFicheroImpuesto2013(const QString& BDatos, const TEstadoImpuesto200& Estado, QString& Nombre);

// The page-1 part of the record: the folder, the period and its kind, the
// company's identity, the marks (those the year's design leaves out of
// the form, but 27, carried as "0"),
// the balance and profit and loss kinds, the staff, the signatory, the
// non-resident date, the three representatives of the parameters (copied
// even when empty) and, only with mark C0176, the complementary flag and
// its receipt number.
void RellenarIdentificacion2013(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                                const TParametrosActual& Parametros, RegistroModelo200& Registro);

// The page-2 sheets the file needs: six persons (administrators or
// partners, the longer list) and four participations a sheet; at least one.
int NumeroPaginas2Impuesto200(int Personas, int Participaciones);

// The box-only parts of pages 19 to 22: the permanent establishments count
// and the amounts of page 19, the amounts of page 20 and of its yearly
// table, page 21 with its presence flag, and the joint venture's share and
// the amounts of page 22. The lists of those pages come from the annex
// files.
void RellenarCasillasPaginas19a22_2013(const TCasillasImpuesto& Casillas, RegistroModelo200& Registro);

// The page-22 sheets: 25 joint-venture members and four rows of each
// deduction table a sheet, each rounded up; 0 when both lists are empty.
// Sets NumeroPaginas22, and HayPagina22 when there are sheets or any of the
// page's amounts is not 0.
void CerrarPagina22_2013(int Miembros, int Deducciones, RegistroModelo200& Registro);

// A joint-venture member's share of the amount of C1369, rounded to the
// currency.
double BaseMiembroUTE2013(const TCasillasImpuesto& Casillas, double Porcentaje);

// The closing page: its five amounts, the refund letter ("R", "D" over
// it, or a blank), the payment letter ("H", "I", "U" or a blank), the
// "1"/"0" of C1353, and the company's account as an ungrouped IBAN for the
// refund and the payment when the page shows a bank for them.
void RellenarCierre2013(const TCasillasImpuesto& Casillas, const TParametrosActual& Parametros,
                        RegistroModelo200& Registro);

// A position table of the record: its items in position order, each a box
// ("B0335", a label), an entry read through its value ("C0567v"), a run
// of labels ("B1301-B1302") or "0" for a position written as 0. One
// shape for the records of every year.
template <typename R>
struct TTablaPosiciones200 {
  const char* Serie;
  TSerie200<double> R::*Importes;
  QStringList Elementos;
};
using TTablaPosiciones2013 = TTablaPosiciones200<RegistroModelo200_2013>;
using TTablaPosiciones2012 = TTablaPosiciones200<RegistroModelo200_2012>;

// The position tables of pages 3 to 18bis: the statements (3 to 11), the
// corrections and the base (12, 13), the tax (14), and the detail pages
// (15 with its percentages, 16, 17, 18 and 18bis).
const std::vector<TTablaPosiciones2013>& TablasPosiciones2013();

// The boxes of a table in position order; empty for a 0 position. Entrada
// tells, for each, whether the table reads an entry's value.
QStringList CasillasElementos200(const QStringList& Elementos, QList<bool>* Entrada = nullptr);
template <typename R>
QStringList CasillasTabla2013(const TTablaPosiciones200<R>& Tabla, QList<bool>* Entrada = nullptr) {
  return CasillasElementos200(Tabla.Elementos, Entrada);
}
// A table's amounts copied from the boxes into its series.
void CopiarTablaPosiciones200(const TCasillasImpuesto& Casillas, const QStringList& Elementos,
                              TSerie200<double>& Serie);
// The tax rate (B0558), the flags of pages 15 to 18 (an amount not 0, or
// for page 18 one of its two texts) and page 18's texts, once the pages'
// amounts are in the record.
void BanderasPaginas15a18_200(const TCasillasImpuesto& Casillas, RegistroModelo200& Registro, QString& Texto18_1,
                              QString& Texto18_2);
// A year's position tables copied into its record, then the tax rate, the
// flags of pages 15 to 18 and page 18's texts.
template <typename R>
void CopiarTablasPaginas200(const TCasillasImpuesto& Casillas, const std::vector<TTablaPosiciones200<R>>& Tablas,
                            R& Registro) {
  for (const TTablaPosiciones200<R>& tabla : Tablas)
    CopiarTablaPosiciones200(Casillas, tabla.Elementos, Registro.*tabla.Importes);
  BanderasPaginas15a18_200(Casillas, Registro, Registro.Texto18_1, Registro.Texto18_2);
}

// Pages 3 to 18bis and the tax rate (B0558), copied from the boxes; the
// flags of pages 15 to 18 (an amount not 0, or for page 18 one of its two
// texts), page 18's texts and the three marks of page 18bis.
void RellenarPaginas3a18bis_2013(const TCasillasImpuesto& Casillas, RegistroModelo200_2013& Registro);

// Page 2 from the company's files, with the screen's queries: the
// administrators, the participations and the partners of the year, the
// shares shown on the page and the sheet count. The file holds 60 rows of
// each list: a longer list makes this false, with Mensaje naming the list
// and the bound, and the file must not be written.
bool RellenarPagina2_2013(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                          RegistroModelo200& Registro, QString& Mensaje);

// The sheets of page 19 (six rows of the tax-haven and securities tables,
// nine group companies, five non-residents a sheet) and of page 20 (six
// related operations a sheet); at least one each.
int NumeroPaginas19Impuesto200(int Tablas, int Grupo, int NoResidentes);
int NumeroPaginas20Impuesto200(int Operaciones);

// The lists of pages 19, 20 and 22 from the annex files of the period
// (operations with tax havens, the securities of every period, the group
// companies and the non-residents in their key's order, the related
// operations, the two deduction tables of the joint venture) and its
// members with their share of C1369; the sheet counts of the three pages
// and HayPagina22. The boxes of those pages must be in the record first.
// False, with Mensaje naming the list, when a list has more rows than the
// file holds: the file must not be written.
bool RellenarListasPaginas19a22(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                                RegistroModelo200& Registro, QString& Mensaje);

// The record of the 2012 and 2013 files once cleared: the name, page 1,
// the lists of page 2, pages 3 to 18bis (the year's own Paginas3a18bis),
// pages 19 to 22 and the closing page; the name into NombreFichero (the
// year's record's own); false as below.
bool RellenarRegistroDesde2012(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                               const TParametrosActual& Parametros, const QString& BDatos,
                               RegistroModelo200& Registro, QString& NombreFichero,
                               const std::function<void()>& Paginas3a18bis, QString& Mensaje);
// A year's whole record on those steps: Mensaje emptied, the record
// cleared by the year's Inicializar, its name into the record's own
// NombreFichero and the year's Paginas3a18bis.
template <typename R>
bool RellenarRegistroAno200(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                            const TParametrosActual& Parametros, const QString& BDatos, R& Registro,
                            void (*Inicializar)(R&), void (*Paginas3a18bis)(const TCasillasImpuesto&, R&),
                            QString& Mensaje) {
  Mensaje.clear();
  Inicializar(Registro);
  return RellenarRegistroDesde2012(Casillas, Estado, Parametros, BDatos, Registro, Registro.NombreFichero,
                                   [&] { Paginas3a18bis(Casillas, Registro); }, Mensaje);
}
// The whole record of the 2013 file, cleared first: the name, page 1, the
// lists of page 2, pages 3 to 18bis, pages 19 to 22 and the closing page.
// False, with Mensaje, when the name would leave the folder ("Se ha
// producido un error en el acceso a la ruta") or a list is too long.
bool RellenarRegistro2013(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                          const TParametrosActual& Parametros, const QString& BDatos, RegistroModelo200_2013& Registro,
                          QString& Mensaje);
