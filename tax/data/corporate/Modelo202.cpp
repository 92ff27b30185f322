/*
 * Turns a Modelo 202 record into the fixed-width text of its agency file. GenerarModelo202 has
 * ConstruirModelo202 build the text, which asks DisenosModelo202 for the layouts of the year and
 * period and makes one line from each. The layouts are assembled from small helper functions that
 * return one field or a run of fields, so designs of different years share their common parts.
 * Column positions come from the order and width of the fields, which makes that order part of the
 * format. The text is then handed to the shared sending routine together with the errors found.
 */
#include "tax/data/corporate/Modelo202.h"

#include <span>

#include "tax/data/DisenosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "tax/data/CamposAutoliquidacion.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/SalidaAutoliquidacion.h"

using namespace campos_autoliquidacion;

namespace {

using R = RegistroModelo202;

// Gives the field the name by which a refusal can identify it. The number is the index in the
// record's Casillas; in the layout for 2013 it is not always the box number on the screen, since
// element 10 holds screen box 13.
QString casilla(int n) { return QStringLiteral("casilla %1").arg(n); }
QString equis(bool marca) { return marca ? QStringLiteral("X") : QStringLiteral(" "); }

// Box N as an amount of Enteros + 2 digits.
TCampoDiseno importeCasilla(int n, int enteros = 15) {
  // n is captured by value because the reader is kept in the field and runs after this function
  // has returned.
  return FilaImporte(enteros, 2, casilla(n), LeerDe<R>([n](const R& r) { return r.Casillas[n]; }));
}

// Boxes side by side as amounts of 15 + 2 digits.
TFilas cajas(std::initializer_list<int> numeros) {
  // The numbers may come in any order, and the fields follow the order given.
  TFilas c;
  for (int n : numeros) c.push_back(importeCasilla(n));
  return c;
}

// Both ends are included: caja(1, 4, 11) gives four fields of 11 + 2 digits.
TFilas caja(int desde, int hasta, int enteros = 15) {
  TFilas c;
  for (int n = desde; n <= hasta; ++n) c.push_back(importeCasilla(n, enteros));
  return c;
}

// Reads the separate Porcentajes array, whose index k has nothing to do with a box number.
TCampoDiseno porcentaje(int k) {
  return FilaPorcentaje(QStringLiteral("porcentaje %1").arg(k),
                        LeerDe<R>([k](const R& r) { return r.Porcentajes[k]; }));
}

// For the 2010 design, where the rates are kept among the boxes: elements 8, 16, 21 and 23 of
// Casillas.
TCampoDiseno porcentajeCasilla(int n) {
  return FilaPorcentaje(casilla(n), LeerDe<R>([n](const R& r) { return r.Casillas[n]; }));
}

// Period 2 is written as "2P".
QString textoPlazo(int periodo) { return EnteroATexto(periodo, 1) + QLatin1Char('P'); }

// "3" direct debit, "2" account, "1" otherwise.
QString formaPagoSinCero(TiposdeIngreso tipo) {
  if (tipo == tiDomiciliacion) return QStringLiteral("3");
  if (tipo == tiCuenta) return QStringLiteral("2");
  return QStringLiteral("1");
}

// Shared by the 2009 design and by the start of page 01, so a change here reaches all the designs
// that carry these fields.
TFilas ejercicioYPlazo() {
  return Filas({
      FilaEntero(4, QStringLiteral("ejercicio"), Miembro(&R::Ejercicio)),
      FilaMarca(2, QStringLiteral("periodo"), LeerDe<R>([](const R& r) { return textoPlazo(r.Periodo); })),
  });
}

// The start of page 01 from 2010: tag, type, tax id, name, year,
// instalment and start date.
TFilas inicioPagina01() {
  return Filas({
      FilaLiteral(QStringLiteral("<T20201>")),
      FilaBlancos(1),
      FilaMarca(1, QStringLiteral("tipo de declaración"),
                LeerDe<R>([](const R& r) { return TipoIngreso(r.TipodeIngreso, r.AIngresar, "N"); })),
      FilaTexto(9, QStringLiteral("NIF"), 2, Miembro(&R::NIF)),
      FilaTexto(40, QStringLiteral("apellidos o razón social"), 7, Miembro(&R::RazonSocial)),
      ejercicioYPlazo(),
      FilaFechaDMA(QStringLiteral("fecha de inicio"), Miembro(&R::FechaInicio)),
  });
}

// The company's marks of the pages from 2012 (Navieras from 2013).
TFilas marcasEntidad(bool conNavieras) {
  // The field is prepared in either case, but enters the row only when conNavieras is set;
  // otherwise an empty run takes its place and the marks after it stand one character earlier.
  const TCampoDiseno navieras =
      FilaMarca(1, QStringLiteral("navieras"), LeerDe<R>([](const R& r) { return equis(r.Navieras); }));
  return Filas({
      FilaTexto(4, QStringLiteral("CNAE"), 7, Miembro(&R::CNAE)),
      conNavieras ? TFilas{navieras} : TFilas{},
      FilaMarca(1, QStringLiteral("reducida"), LeerDe<R>([](const R& r) { return equis(r.Reducida); })),
      FilaMarca(1, QStringLiteral("volumen"), LeerDe<R>([](const R& r) { return equis(r.Volumen); })),
      FilaEntero(1, QStringLiteral("cooperativa"), Miembro(&R::Cooperativa)),
      FilaTexto(5, QStringLiteral("tipo de gravamen"), 7, Miembro(&R::TipoGravamen)),
      FilaEntero(1, QStringLiteral("cifra de negocios"), Miembro(&R::CifraNegocios)),
      FilaMarca(1, QStringLiteral("entidades"), LeerDe<R>([](const R& r) { return equis(r.Entidades); })),
  });
}

// The account of the payment, blank unless paid from an account.
TCampoDiseno cuentaIngreso(int ancho, int tipo) {
  return FilaTexto(ancho, QStringLiteral("cuenta del ingreso"), tipo, LeerDe<R>([](const R& r) {
                     // An account left in the record is ignored when the payment does not use one,
                     // so the field goes out blank instead of carrying a leftover number.
                     return PagoPorCuenta(r.TipodeIngreso) ? TValorCampo(r.CCC) : TValorCampo::Blancos();
                   }));
}

// The number of the return complemented, blank for a first one.
TCampoDiseno declaracionComplementada() {
  return FilaTexto(13, QStringLiteral("declaración complementada"), 7, LeerDe<R>([](const R& r) {
                     // An empty number is turned into explicit blanks; the marks for a
                     // complementary return, where a design has them, test the same member and so
                     // agree with this field.
                     return r.Justificante.isEmpty() ? TValorCampo::Blancos() : TValorCampo(r.Justificante);
                   }));
}

TDiseno diseno2009() {
  TDiseno d;
  // CabeceraFija starts the layout and returns the position after the heading, from which the rows
  // below are placed.
  const int cabecera = CabeceraFija(d, QStringLiteral("Modelo 202 hasta 2009"), 970, "202");
  AnadirFilas(d.Campos, cabecera,
              {
                  FilasDe([](TFilas& c, int p) { return DeclaranteConDomicilio<R>(c, p, 2008, 9999, 3); }),
                  ejercicioYPlazo(),
                  caja(1, 4, 11),
                  // Box 5 is a rate of 2 integer digits and 2 decimals in this design.
                  FilaDecimales(2, 2, casilla(5), LeerDe<R>([](const R& r) { return r.Casillas[5]; })),
                  caja(6, 22, 11),
                  FilaBlancos(16),
                  declaracionComplementada(),
                  FilasDe(FechaFirma<R>),
                  FilaMarca(1, QStringLiteral("ingreso en efectivo"),
                            LeerDe<R>([](const R& r) { return equis(r.TipodeIngreso == tiEfectivo); })),
                  FilaMarca(1, QStringLiteral("ingreso por cuenta"), LeerDe<R>([](const R& r) {
                              // The account mark tells a plain account payment, "X", from a direct
                              // debit, "D". Cash has its own mark just before, so at most one of
                              // the two is set.
                              if (r.TipodeIngreso == tiCuenta) return QStringLiteral("X");
                              if (r.TipodeIngreso == tiDomiciliacion) return QStringLiteral("D");
                              return QStringLiteral(" ");
                            })),
                  FilaImporte(11, 2, QStringLiteral("a ingresar"), Miembro(&R::AIngresar)),
                  cuentaIngreso(20, 3),
                  FilaBlancos(100),
                  FilaBlancos(9),
                  FilaBlancos(350),
              });
  return d;
}

TDiseno diseno2010() {
  // The closing tag has 9 characters and ends at 1100, so it starts at 1092. The pairs at the end
  // of the call give the position and text of both tags and must be kept in step with the rows.
  return DisenoDeFilas(
      QStringLiteral("Modelo 202 página 01 de 2010"), 1100,
      {
          inicioPagina01(),
          FilaMarca(1, QStringLiteral("gran empresa"), LeerDe<R>([](const R& r) { return equis(r.GranEmpresa); })),
          caja(1, 7),
          porcentajeCasilla(8),
          cajas({9, 10, 20}),
          porcentajeCasilla(21),
          cajas({11, 22}),
          porcentajeCasilla(23),
          caja(12, 15),
          porcentajeCasilla(16),
          caja(17, 19),
          FilaMarca(1, QStringLiteral("forma de pago"),
                    LeerDe<R>([](const R& r) { return formaPagoSinCero(r.TipodeIngreso); })),
          cuentaIngreso(20, 3),
          FilaMarca(1, QStringLiteral("complementaria"), LeerDe<R>([](const R& r) {
                      // This design marks a complementary return with "1" and a first one with
                      // "0", unlike page 02 of the later designs, which uses "X" and a blank.
                      return r.Justificante.isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
                    })),
          declaracionComplementada(),
          FilaBlancos(16),
          FilasDe(Contacto<R>),
          FilaBlancos(9),
          FilaBlancos(50),
          FilaBlancos(13),
          FilaLiteral(QStringLiteral("0")),
          FilaBlancos(441),
          FilaLiteral(QStringLiteral("</T20201>")),
      },
      {{1, QStringLiteral("<T20201>")}, {1092, QStringLiteral("</T20201>")}});
}

// The boxes of page 01 from 2012 in the order of each design, after the
// company's marks: a box number, or minus k for percentage k.
constexpr int kPagina01_2012[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, -1, 13, 14, 15, -2, 16,
                                  17, -3, 18, 19, 20, 21, -4, 22, 23, 24, 25, 26};
// It follows the 2012 order with six boxes inserted: 27 and 28 after box 6, 29 and 30 after box 8,
// 31 after percentage 1, and 32 after box 18.
constexpr int kPagina01_2013[] = {1,  2,  3,  4,  5,  6,  27, 28, 7,  8,  29, 30, 9,  10, 11, 12, -1, 31, 13,
                                  14, 15, -2, 16, 17, -3, 18, 32, 19, 20, 21, -4, 22, 23, 24, 25, 26};

// Page Pagina from 2012 (the 2013 designs from the third instalment of
// 2013), 600 or 700 characters between its tags, with its fields.
TDiseno paginaDesde2012(const char* Pagina, bool de2013, std::initializer_list<TFilaDiseno> Campos) {
  const QString numero = QString::fromLatin1(Pagina);
  const int longitud = de2013 ? 700 : 600;
  const QString nombre = QStringLiteral("Modelo 202 página ") + numero;
  // The closing tag takes the last 9 characters: with 700 it starts at 692, with 600 at 592.
  return DisenoDeFilas(de2013 ? nombre : nombre + QStringLiteral(" de 2012"), longitud, Campos,
                       {{1, QStringLiteral("<T202") + numero + QStringLiteral(">")},
                        {longitud - 8, QStringLiteral("</T202") + numero + QStringLiteral(">")}});
}

// Page 01 from 2012 (Navieras from 2013), blanks up to its closing tag.
TDiseno disenoPagina01(bool de2013) {
  TFilas campos = Filas({inicioPagina01(), marcasEntidad(de2013)});
  // The two lists have 36 and 30 entries, so spans give both branches of the choice one type. A
  // positive entry n reads Casillas[n] and a negative one reads a percentage: -3 is percentage 3.
  for (int n : de2013 ? std::span<const int>(kPagina01_2013) : std::span<const int>(kPagina01_2012))
    campos.push_back(n > 0 ? importeCasilla(n) : porcentaje(-n));
  int ancho = 0;
  // The widths are added up so that the blanks fill what is left before the 9 characters of the
  // closing tag. A field added to either list shortens the filler by itself, as long as the sum
  // stays within the page.
  for (const TCampoDiseno& c : campos) ancho += c.Ancho;
  return paginaDesde2012("01", de2013,
                         {
                             campos,
                             FilaBlancos((de2013 ? 700 : 600) - 9 - ancho),
                             FilaLiteral(QStringLiteral("</T20201>")),
                         });
}

// Page 02: the complemented return, the payment and the contact; from the
// third instalment of 2013 the account is 34 wide.
TDiseno disenoPagina02(bool de2013) {
  // Both forms of the page share these rows. The 2013 page is 100 characters longer and its
  // account 14 wider, so the last filler grows by the other 86, from 304 to 390.
  return paginaDesde2012(
      "02", de2013,
      {
          FilaLiteral(QStringLiteral("<T20202>")),
          FilaBlancos(1),
          FilaBlancos(1),
          FilaBlancos(22),
          FilaMarca(1, QStringLiteral("complementaria"),
                    LeerDe<R>([](const R& r) { return equis(!r.Justificante.isEmpty()); })),
          declaracionComplementada(),
          FilaMarca(1, QStringLiteral("sin ingreso"),
                    LeerDe<R>([](const R& r) { return equis(ImporteNulo(r.AIngresar)); })),
          FilaMarca(1, QStringLiteral("forma de pago"),
                    LeerDe<R>([](const R& r) { return formaPagoSinCero(r.TipodeIngreso); })),
          cuentaIngreso(de2013 ? 34 : 20, de2013 ? 2 : 3),
          FilaBlancos(22),
          FilaBlancos(16),
          FilasDe(Contacto<R>),
          FilaBlancos(9),
          FilaBlancos(50),
          FilaBlancos(13),
          FilaBlancos(de2013 ? 390 : 304),
          FilaLiteral(QStringLiteral("</T20202>")),
      });
}

}  // namespace

// DisenosModelo202 hands out the addresses of these layouts, so each function must return an
// object that outlives the call.
const TDiseno& Diseno202_2009() { return DisenoUnaVez<diseno2009>(); }
const TDiseno& Diseno202_2010() { return DisenoUnaVez<diseno2010>(); }
// One builder serves two designs, told apart by the flag: false for 2012 and true for 2013.
const TDiseno& Diseno202Pagina01_2012() { return DisenoDeOpcion<disenoPagina01>(false); }
const TDiseno& Diseno202Pagina02_2012() { return DisenoDeOpcion<disenoPagina02>(false); }
const TDiseno& Diseno202Pagina01_2013() { return DisenoDeOpcion<disenoPagina01>(true); }
const TDiseno& Diseno202Pagina02_2013() { return DisenoDeOpcion<disenoPagina02>(true); }

void InicializarModelo202(RegistroModelo202& Registro) { Registro = RegistroModelo202{}; }

// The tests run from the oldest design to the newest, and each relies on the earlier ones having
// failed. Thus 2012 period 1 still takes the 2010 layout, 2012 period 2 and 2013 period 2 take the
// 2012 pages, and 2013 period 3 takes the 2013 pages. Where there are two pages, their order here
// is the order of the lines in the file.
std::vector<const TDiseno*> DisenosModelo202(int Ejercicio, int Periodo) {
  if (Ejercicio <= 2009) return {&Diseno202_2009()};
  if (Ejercicio <= 2011 || (Ejercicio == 2012 && Periodo <= 1)) return {&Diseno202_2010()};
  if (Ejercicio == 2012 || (Ejercicio == 2013 && Periodo <= 2))
    return {&Diseno202Pagina01_2012(), &Diseno202Pagina02_2012()};
  return {&Diseno202Pagina01_2013(), &Diseno202Pagina02_2013()};
}

TFicheroModelo ConstruirModelo202(const RegistroModelo202& Registro) {
  TFicheroModelo fichero;
  // Refusals from all pages gather in one list, and a page with refusals does not stop the next
  // from being built.
  for (const TDiseno* d : DisenosModelo202(Registro.Ejercicio, Registro.Periodo))
    fichero.Lineas.append(ConstruirLinea(*d, Registro, fichero.Rechazos));
  // The account check goes to Errores, apart from the values that do not fit their fields, which
  // are in Rechazos.
  ComprobarCuenta(Registro.TipodeIngreso, Registro.AIngresar, Registro.CCC, "C.C.C.", fichero.Errores);
  return fichero;
}

void GenerarModelo202(RegistroModelo202& Registro) {
  // Emptied first, so that a run that is not sent leaves no line from an earlier one.
  Registro.LineaModelo.clear();
  TSalidaAutoliquidacion salida = SalidaAutoliquidacionModulo(Registro, 202);
  salida.PorModuloImpresion = Registro.Ejercicio <= 2012;
  // The question concerns listings of years before 2010 whose print module has no marker; the
  // other runs go straight on to building the text.
  if (Registro.TipodeProceso == tpListado && Registro.Ejercicio < 2010 &&
      MarcadorModuloImpresion(salida.AnoCarpeta).isEmpty()) {
    // The module is never downloaded: whatever the answer, the run then
    // records that the module is missing.
    (void)Confirmar(QStringLiteral("No existe la carpeta para imprimir los documentos PDF"),
              QStringLiteral("¿Desea descargarla de Internet?"), true);
  }
  const TFicheroModelo fichero = ConstruirModelo202(Registro);
  if (EnviarAutoliquidacion(salida, fichero, {Registro.NumeroErrores, Registro.Errores, Registro.Listado})) {
    // Only the last line is kept: for a design of two pages that is page 02. The test for an empty
    // list is needed because last() requires at least one element.
    Registro.LineaModelo = fichero.Lineas.isEmpty() ? QString() : fichero.Lineas.last();
  }
}
