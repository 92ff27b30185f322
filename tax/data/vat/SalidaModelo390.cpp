/*
 * Fills the identity, address and representative parts of the Modelo 390 record and of its draft.
 * Rows of file 33 and the company's own parameters are both brought into a TRepresentante390
 * first, so the same copying code serves either source. The caller passes in the list of
 * representatives, of which only the first is used, with the company itself as the fallback.
 * ErroresModelo390 works on the record afterwards, joining its errors into one text.
 */
#include "tax/data/vat/SalidaModelo390.h"

#include "accounting/ParametrosEmpresa.h"
#include "data/Condiciones.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/ModelosPDF_XML.h"

namespace {

QString Texto(const TFilaDatos& f, const char* Columna) { return f.value(QLatin1String(Columna)).toString().trimmed(); }
int Entero(const TFilaDatos& f, const char* Columna) { return f.value(QLatin1String(Columna)).toInt(); }

// Pads with zeros on the left, since the postal code is held as a number: 8001 becomes "08001",
// and 0 becomes "00000".
QString CincoCifras(int Codigo) { return QStringLiteral("%1").arg(Codigo, 5, 10, QLatin1Char('0')); }

}  // namespace

QList<TRepresentante390> LeerRepresentantes390() {
  QList<TRepresentante390> r;
  // The order by COD and NUM decides who represents the company, because the functions below take
  // the first entry. Only rows with COD 1 and REP "*" are read.
  for (const TFilaDatos& f : LeerFilasFicheroCampos(
           33, QStringLiteral("COD,NUM"),
           QStringLiteral("COD,NUM,REP,NIF,NOMCOM,TIPVIA,NOMVIA,NUMVIA,ESCVIA,PISVIA,PUEVIA,POS,POB,PRO,POD,NOTAR"), 0,
           TCadenaFiltro{Igual(QStringLiteral("COD"), 1), Igual(QStringLiteral("REP"), QStringLiteral("*"))})) {
    TRepresentante390 x;
    x.NIF = Texto(f, "NIF");
    x.Nombre = Texto(f, "NOMCOM");
    x.TipoVia = Texto(f, "TIPVIA");
    x.Direccion = Texto(f, "NOMVIA");
    x.Numero = Texto(f, "NUMVIA");
    x.Escalera = Texto(f, "ESCVIA");
    x.Piso = Texto(f, "PISVIA");
    x.Puerta = Texto(f, "PUEVIA");
    x.CodigoPostal = Entero(f, "POS");
    x.Poblacion = Texto(f, "POB");
    x.Provincia = Texto(f, "PRO");
    x.FechaPoder = Entero(f, "POD");
    x.Notaria = Texto(f, "NOTAR");
    r << x;
  }
  return r;
}

namespace {

// The company as its own representative, from its parameters.
TRepresentante390 RepresentanteParametros(const TParametrosActual& p) {
  // Designated initialisers must follow the order in which TRepresentante390 declares its fields.
  // FechaPoder and Notaria are not given, as the parameters supply no power of attorney here.
  return {.NIF = p.CIF, .Nombre = p.Nombre, .TipoVia = p.TipodeVia, .Direccion = p.Domicilio, .Numero = p.NumeroVia,
          .Escalera = p.EscaleraVia, .Piso = p.PisoVia, .Puerta = p.PuertaVia, .Poblacion = p.Poblacion,
          .Provincia = p.Provincia, .CodigoPostal = p.CodigoPostal};
}

}  // namespace

namespace {

// The fields of the record that take a tax id and an address: the
// declarant's and the representative's.
using TCampo = QString RegistroModelo390::*;
// Pointers to members of the record, so that Domicilio can write either set of fields with one
// body.
struct TCamposDomicilio {
  TCampo NIF, TipoVia, Direccion, Numero, Escalera, Piso, Puerta, Poblacion;
  int RegistroModelo390::*CodigoPostal;
};
using M = RegistroModelo390;
// Matched to TCamposDomicilio by position. The first eight share one type, so two swapped entries
// would compile and put values in the wrong fields.
constexpr TCamposDomicilio kDeclarante{&M::NIF,    &M::TipoVia, &M::Direccion, &M::Numero, &M::Escalera,
                                       &M::Piso,   &M::Puerta,  &M::Poblacion, &M::CodigoPostal};
constexpr TCamposDomicilio kRepresentante{&M::NIFRep,  &M::TipoViaRep, &M::DireccionRep, &M::NumeroRep,
                                          &M::EscaleraRep, &M::PisoRep, &M::PuertaRep, &M::PoblacionRep,
                                          &M::CodigoPostalRep};

// Copies neither the name nor the province; the callers set the name themselves.
void Domicilio(RegistroModelo390& r, const TRepresentante390& x, const TCamposDomicilio& k) {
  r.*k.NIF = x.NIF;
  r.*k.TipoVia = x.TipoVia;
  r.*k.Direccion = x.Direccion;
  r.*k.Numero = x.Numero;
  r.*k.Escalera = x.Escalera;
  r.*k.Piso = x.Piso;
  r.*k.Puerta = x.Puerta;
  r.*k.CodigoPostal = x.CodigoPostal;
  r.*k.Poblacion = x.Poblacion;
}

}  // namespace

void DomicilioModelo390(RegistroModelo390& r, const TRepresentante390& x, const QString& Telefono) {
  Domicilio(r, x, kDeclarante);
  r.Telefono = Telefono;
}

void RepresentanteModelo390(RegistroModelo390& r, const TRepresentante390& x) {
  Domicilio(r, x, kRepresentante);
  r.NombreRep = x.Nombre;
}

// Unlike the agency record, the draft also takes the province, and the postal code as five-digit
// text.
void RepresentanteBorrador390(RegistroBorrador390& r, const TRepresentante390& x) {
  r.NIFFisicas = x.NIF;
  r.NombreFisicas = x.Nombre;
  r.TipoViaFisicas = x.TipoVia;
  r.DireccionFisicas = x.Direccion;
  r.NumeroFisicas = x.Numero;
  r.EscaleraFisicas = x.Escalera;
  r.PisoFisicas = x.Piso;
  r.PuertaFisicas = x.Puerta;
  r.PoblacionFisicas = x.Poblacion;
  r.ProvinciaFisicas = x.Provincia;
  r.PostalFisicas = CincoCifras(x.CodigoPostal);
}

void DeclaranteModelo390(RegistroModelo390& r, const TParametrosActual& p, const QList<TRepresentante390>& Rep,
                         bool ConTipo7) {
  using ModelosPDF_XML::TiposdeEmpresa;
  r.RazonSocial = p.Nombre;
  if (p.TipoEmpresa == 4) {
    // Replaces the whole name set just above; for other kinds RazonSocial keeps it and Nombre is
    // not touched.
    r.RazonSocial = ExtraerApellidos(p.Nombre);
    r.Nombre = ExtraerNombre(p.Nombre);
  }
  DomicilioModelo390(r, RepresentanteParametros(p), p.Telefono);
  r.TipodeEmpresa = TiposdeEmpresa::tpFisica;
  if (p.EsSociedad) {
    r.TipodeEmpresa = TiposdeEmpresa::tpJuridica;
    // A company leaves here, so its representative fields stay as the caller passed them.
    return;
  }
  // Kind 7 counts as a community only when the caller asks for it; with ConTipo7 false it stays
  // tpFisica and is its own representative.
  const bool comunidad = p.TipoEmpresa == 5 || p.TipoEmpresa == 8 || (ConTipo7 && p.TipoEmpresa == 7);
  if (comunidad) r.TipodeEmpresa = TiposdeEmpresa::tpComunidad;
  RepresentanteModelo390(r, comunidad && !Rep.isEmpty() ? Rep.first() : RepresentanteParametros(p));
}

// Uses the first representative whatever the kind of company, whereas DeclaranteModelo390 does so
// only for communities.
void PersonaFisicaBorrador390(RegistroBorrador390& r, const TParametrosActual& p, const QList<TRepresentante390>& Rep) {
  r.TelefonoFisicas = p.Telefono;
  RepresentanteBorrador390(r, Rep.isEmpty() ? RepresentanteParametros(p) : Rep.first());
}

QString ErroresModelo390(const RegistroModelo390& Registro) {
  QString s;
  // Errors are numbered from 1. Each becomes "* text" closed by a carriage return alone, and a
  // record without errors gives an empty string.
  for (int i = 1; i <= Registro.NumeroErrores; ++i) s += QStringLiteral("* ") + Registro.Errores(i) + QLatin1Char('\r');
  return s;
}
