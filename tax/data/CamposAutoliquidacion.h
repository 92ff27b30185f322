#pragma once
// Rows the self-assessment designs share, for any record with the members
// they read: the payment texts and the runs of fields that stand the same
// in several designs. Each helper appends its fields from Posicion and
// returns the position after them.

#include <QString>
#include <QStringList>

#include "common/DisenoRegistro.h"
#include "tax/data/ModelosAgencia.h"

namespace campos_autoliquidacion {

inline int Anadir(std::vector<TCampoDiseno>& campos, TCampoDiseno campo) {
  return AnadirCampo(campos, std::move(campo));
}

// The head of a model's fixed record (the designs up to 2014): its name and
// length, then the model, "01" and a blank, with the two marks a reader
// finds the record by.
inline int CabeceraFija(TDiseno& d, const QString& Nombre, int Longitud, const char* Modelo) {
  d.Nombre = Nombre;
  d.Longitud = Longitud;
  d.Etiquetas = {{1, QString::fromLatin1(Modelo)}, {4, QStringLiteral("01")}};
  int p = Anadir(d.Campos, CampoLiteral(1, QString::fromLatin1(Modelo)));
  p = Anadir(d.Campos, CampoLiteral(p, QStringLiteral("01")));
  return Anadir(d.Campos, CampoBlancos(p, 1));
}

inline bool PagoPorCuenta(TiposdeIngreso tipo) { return tipo == tiCuenta || tipo == tiDomiciliacion; }

// The notice of a payment from the company's bank (an account or a direct
// debit) with an amount to pay and the bank data Cuenta empty; Nombre names
// them in the notice ("C.C.C.", "IBAN").
inline void ComprobarCuenta(TiposdeIngreso tipo, double aIngresar, const QString& cuenta, const char* nombre,
                            QStringList& errores) {
  if (PagoPorCuenta(tipo) && !ImporteNulo(aIngresar) && cuenta.trimmed().isEmpty())
    errores.append(QStringLiteral("No se han indicado los datos bancarios de la empresa (%1)").arg(QLatin1String(nombre)));
}

// "U" for a direct debit, "I" for the other forms, when there is something
// to pay; Nada otherwise.
inline QString TipoIngreso(TiposdeIngreso tipo, double aIngresar, const char* nada) {
  if (ImporteNulo(aIngresar)) return QString::fromLatin1(nada);
  return tipo == tiDomiciliacion ? QStringLiteral("U") : QStringLiteral("I");
}

// The account mark: "X" for an account, "D" for a direct debit, when there
// is something to pay (ConDomiciliacion false: only the account).
inline QString MarcaCuenta(TiposdeIngreso tipo, double aIngresar, bool conDomiciliacion) {
  if (ImporteNulo(aIngresar)) return QStringLiteral(" ");
  if (tipo == tiCuenta) return QStringLiteral("X");
  if (conDomiciliacion && tipo == tiDomiciliacion) return QStringLiteral("D");
  return QStringLiteral(" ");
}

// "0" with nothing to pay; "1" cash, "2" account, "3" direct debit.
inline QString FormaPago(TiposdeIngreso tipo, double aIngresar) {
  if (ImporteNulo(aIngresar)) return QStringLiteral("0");
  switch (tipo) {
    case tiEfectivo: return QStringLiteral("1");
    case tiCuenta: return QStringLiteral("2");
    case tiDomiciliacion: return QStringLiteral("3");
  }
  return QStringLiteral("0");
}

// Administration, tax id, letters, name and first name.
template <typename R>
int Identificacion(std::vector<TCampoDiseno>& c, int p, bool conLetras) {
  p = Anadir(c, CampoEntero(p, 5, QStringLiteral("administración"), LeerDe<R>([](const R& r) { return r.Administracion; })));
  p = Anadir(c, CampoTexto(p, 9, QStringLiteral("NIF"), 2, LeerDe<R>([](const R& r) { return r.NIF; })));
  if (conLetras) {
    p = Anadir(c, CampoTexto(p, 4, QStringLiteral("letras"), 2, LeerDe<R>([](const R& r) { return r.Letras; })));
  } else {
    p = Anadir(c, CampoBlancos(p, 4));
  }
  p = Anadir(c, CampoTexto(p, 30, QStringLiteral("apellidos o razón social"), 7,
                           LeerDe<R>([](const R& r) { return r.RazonSocial; })));
  return Anadir(c, CampoTexto(p, 15, QStringLiteral("nombre"), 7, LeerDe<R>([](const R& r) { return r.Nombre; })));
}

// The street: kind of road, address, number, staircase, floor and door.
template <typename R>
int Via(std::vector<TCampoDiseno>& c, int p) {
  p = Anadir(c, CampoTexto(p, 2, QStringLiteral("tipo de vía"), 6, LeerDe<R>([](const R& r) { return r.TipoVia; })));
  p = Anadir(c, CampoTexto(p, 17, QStringLiteral("domicilio"), 7, LeerDe<R>([](const R& r) { return r.Domicilio; })));
  p = Anadir(c, CampoTexto(p, 4, QStringLiteral("número"), 7, LeerDe<R>([](const R& r) { return r.Numero; })));
  p = Anadir(c, CampoTexto(p, 2, QStringLiteral("escalera"), 7, LeerDe<R>([](const R& r) { return r.Escalera; })));
  p = Anadir(c, CampoTexto(p, 2, QStringLiteral("piso"), 7, LeerDe<R>([](const R& r) { return r.Piso; })));
  return Anadir(c, CampoTexto(p, 2, QStringLiteral("puerta"), 7, LeerDe<R>([](const R& r) { return r.Puerta; })));
}

// Town, province and postal code.
template <typename R>
int Poblacion(std::vector<TCampoDiseno>& c, int p) {
  p = Anadir(c, CampoTexto(p, 20, QStringLiteral("población"), 6, LeerDe<R>([](const R& r) { return r.Poblacion; })));
  p = Anadir(c, CampoTexto(p, 15, QStringLiteral("provincia"), 6, LeerDe<R>([](const R& r) { return r.Provincia; })));
  return Anadir(c, CampoEntero(p, 5, QStringLiteral("código postal"), LeerDe<R>([](const R& r) { return r.CodigoPostal; })));
}

// The declarant with the address of the fixed records up to 2009: the
// declaration type, written only in the years Desde to Hasta (a blank in
// the others), the identification, the street, the telephone (of text kind
// TipoTelefono) and the town.
template <typename R>
int DeclaranteConDomicilio(std::vector<TCampoDiseno>& c, int p, int desde, int hasta, int tipoTelefono) {
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("tipo de declaración"), LeerDe<R>([desde, hasta](const R& r) {
                             return r.Ejercicio >= desde && r.Ejercicio <= hasta
                                        ? TipoIngreso(r.TipodeIngreso, r.AIngresar, " ")
                                        : QStringLiteral(" ");
                           })));
  p = Identificacion<R>(c, p, true);
  p = Via<R>(c, p);
  p = Anadir(c, CampoTexto(p, 9, QStringLiteral("teléfono"), tipoTelefono, LeerDe<R>([](const R& r) { return r.Telefono; })));
  return Poblacion<R>(c, p);
}

// The payment at the end of the fixed records up to 2007: the cash mark,
// the account mark (ConDomiciliacion: a direct debit is paid from the
// account too), the amount paid and the account, when there is something
// to pay.
template <typename R>
int IngresoFijo(std::vector<TCampoDiseno>& c, int p, bool conDomiciliacion) {
  auto cuenta = [conDomiciliacion](const R& r) { return MarcaCuenta(r.TipodeIngreso, r.AIngresar, conDomiciliacion); };
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("ingreso en efectivo"), LeerDe<R>([cuenta](const R& r) {
                             const bool efectivo = !ImporteNulo(r.AIngresar) && cuenta(r) == QStringLiteral(" ");
                             return efectivo ? QStringLiteral("X") : QStringLiteral(" ");
                           })));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("ingreso por cuenta"), LeerDe<R>(cuenta)));
  p = Anadir(c, CampoImporte(p, 11, 2, QStringLiteral("importe del ingreso"),
                             LeerDe<R>([](const R& r) { return r.AIngresar; })));
  return Anadir(c, CampoTexto(p, 20, QStringLiteral("cuenta del ingreso"), 3, LeerDe<R>([cuenta](const R& r) {
                                return cuenta(r) != QStringLiteral(" ") ? TValorCampo(r.CCC) : TValorCampo::Blancos();
                              })));
}

template <typename R>
int EjercicioYPeriodo(std::vector<TCampoDiseno>& c, int p) {
  p = Anadir(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), LeerDe<R>([](const R& r) { return r.Ejercicio; })));
  return Anadir(c, CampoMarca(p, 2, QStringLiteral("periodo"),
                              LeerDe<R>([](const R& r) { return TextoPeriodo(r.TipodePeriodo, r.Periodo); })));
}

// The year and period, then the number of recipients in six digits (the
// fixed records of 115 and 123).
template <typename R>
int EjercicioYPerceptores(std::vector<TCampoDiseno>& c, int p) {
  p = EjercicioYPeriodo<R>(c, p);
  return Anadir(c, CampoEntero(p, 6, QStringLiteral("perceptores"), LeerDe<R>([](const R& r) { return r.Perceptores; })));
}

// The start of a fixed record with the declarant's address (115, 123 up to
// 2007): the head, the declarant as DeclaranteConDomicilio writes it, the
// year, the period and the recipients.
template <typename R>
int InicioFijoConDomicilio(TDiseno& d, const QString& Nombre, int Longitud, const char* Modelo, int desde, int hasta,
                           int tipoTelefono) {
  int p = CabeceraFija(d, Nombre, Longitud, Modelo);
  p = DeclaranteConDomicilio<R>(d.Campos, p, desde, hasta, tipoTelefono);
  return EjercicioYPerceptores<R>(d.Campos, p);
}

template <typename R>
int Contacto(std::vector<TCampoDiseno>& c, int p) {
  p = Anadir(c, CampoTexto(p, 100, QStringLiteral("persona de contacto"), 7,
                           LeerDe<R>([](const R& r) { return r.PersonaContacto; })));
  return Anadir(c, CampoTexto(p, 9, QStringLiteral("teléfono de contacto"), 3,
                              LeerDe<R>([](const R& r) { return r.TelefonoContacto; })));
}

template <typename R>
int FechaFirma(std::vector<TCampoDiseno>& c, int p) {
  return Anadir(c, CampoFechaFirma(p, QStringLiteral("fecha de firma"), LeerDe<R>([](const R& r) { return r.FechaEmision; })));
}

// Page 01 from 2015 of a model, 500 characters between its tags: its
// start (tag, declaration type, tax id, name).
template <typename R>
int InicioPagina2015(TDiseno& d, const QString& modelo) {
  d.Nombre = QStringLiteral("Modelo ") + modelo + QStringLiteral(" página 01");
  d.Longitud = 500;
  d.Etiquetas = {{1, QStringLiteral("<T") + modelo + QStringLiteral("01000>")},
                 {489, QStringLiteral("</T") + modelo + QStringLiteral("01000>")}};
  auto& c = d.Campos;
  int p = Anadir(c, CampoLiteral(1, QStringLiteral("<T") + modelo + QStringLiteral("01000>")));
  p = Anadir(c, CampoBlancos(p, 1));
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("tipo de declaración"),
                           LeerDe<R>([](const R& r) { return TipoIngreso(r.TipodeIngreso, r.AIngresar, "N"); })));
  p = Anadir(c, CampoTexto(p, 9, QStringLiteral("NIF"), 2, LeerDe<R>([](const R& r) { return r.NIF; })));
  return Anadir(c, CampoTexto(p, 60, QStringLiteral("apellidos o razón social"), 7,
                              LeerDe<R>([](const R& r) { return r.RazonSocial; })));
}

// The year and period of page 01 from 2015, then its count of recipients:
// nine zeros and 6 digits.
template <typename R>
int EjercicioYPerceptores2015(std::vector<TCampoDiseno>& c, int p) {
  p = EjercicioYPeriodo<R>(c, p);
  p = Anadir(c, CampoLiteral(p, QStringLiteral("000000000")));
  return Anadir(c, CampoEntero(p, 6, QStringLiteral("perceptores"), LeerDe<R>([](const R& r) { return r.Perceptores; })));
}

// The complementary mark, the number of the return complemented and the
// IBAN (kind 2, so typed blanks go, then 10 blanks).
template <typename R>
int ComplementariaEIban2015(std::vector<TCampoDiseno>& c, int p) {
  p = Anadir(c, CampoMarca(p, 1, QStringLiteral("complementaria"),
                           LeerDe<R>([](const R& r) { return r.Complementaria ? QStringLiteral("X") : QStringLiteral(" "); })));
  p = Anadir(c, CampoTexto(p, 13, QStringLiteral("declaración complementada"), 3, LeerDe<R>([](const R& r) {
                             return r.Complementaria ? TValorCampo(r.Justificante) : TValorCampo::Blancos();
                           })));
  p = Anadir(c, CampoTexto(p, 24, QStringLiteral("IBAN"), 2, LeerDe<R>([](const R& r) { return r.IBAN; })));
  return Anadir(c, CampoBlancos(p, 10));
}

// Its end from Posicion: the complementary mark and the IBAN, Blancos
// blanks, 13 reserved and the closing tag.
template <typename R>
void FinPagina2015(TDiseno& d, int p, int blancos, const QString& modelo) {
  auto& c = d.Campos;
  p = ComplementariaEIban2015<R>(c, p);
  p = Anadir(c, CampoBlancos(p, blancos));
  p = Anadir(c, CampoBlancos(p, 13));
  Anadir(c, CampoLiteral(p, QStringLiteral("</T") + modelo + QStringLiteral("01000>")));
}

// Page 01 from 2015 of a return with recipients (115, 123): its start, 20
// positions (the name with ConNombre, blanks otherwise), the year, period
// and recipients, the amounts Importes writes and its end with Blancos
// blanks.
template <typename R, bool ConNombre>
TDiseno PaginaPerceptores2015(const QString& modelo, int (*importes)(std::vector<TCampoDiseno>&, int), int blancos) {
  TDiseno d;
  auto& c = d.Campos;
  int p = InicioPagina2015<R>(d, modelo);
  if constexpr (ConNombre)
    p = Anadir(c, CampoTexto(p, 20, QStringLiteral("nombre"), 7, LeerDe<R>([](const R& r) { return r.Nombre; })));
  else
    p = Anadir(c, CampoBlancos(p, 20));
  p = EjercicioYPerceptores2015<R>(c, p);
  p = importes(c, p);
  FinPagina2015<R>(d, p, blancos, modelo);
  return d;
}

template <typename R>
int Importe(std::vector<TCampoDiseno>& c, int p, int enteros, const char* nombre, double R::*miembro) {
  return Anadir(c, CampoImporte(p, enteros, 2, QString::fromUtf8(nombre),
                                LeerDe<R>([miembro](const R& r) { return r.*miembro; })));
}

}  // namespace campos_autoliquidacion
