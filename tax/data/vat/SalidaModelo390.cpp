#include "tax/data/vat/SalidaModelo390.h"

#include "accounting/ParametrosEmpresa.h"
#include "data/Condiciones.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/ModelosPDF_XML.h"

namespace {

QString Texto(const TFilaDatos& f, const char* Columna) { return f.value(QLatin1String(Columna)).toString().trimmed(); }
int Entero(const TFilaDatos& f, const char* Columna) { return f.value(QLatin1String(Columna)).toInt(); }

QString CincoCifras(int Codigo) { return QStringLiteral("%1").arg(Codigo, 5, 10, QLatin1Char('0')); }

}  // namespace

QList<TRepresentante390> LeerRepresentantes390() {
  QList<TRepresentante390> r;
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
  return {.NIF = p.CIF, .Nombre = p.Nombre, .TipoVia = p.TipodeVia, .Direccion = p.Domicilio, .Numero = p.NumeroVia,
          .Escalera = p.EscaleraVia, .Piso = p.PisoVia, .Puerta = p.PuertaVia, .Poblacion = p.Poblacion,
          .Provincia = p.Provincia, .CodigoPostal = p.CodigoPostal};
}

}  // namespace

void RepresentanteModelo390(RegistroModelo390& r, const TRepresentante390& x) {
  r.NIFRep = x.NIF;
  r.NombreRep = x.Nombre;
  r.TipoViaRep = x.TipoVia;
  r.DireccionRep = x.Direccion;
  r.NumeroRep = x.Numero;
  r.EscaleraRep = x.Escalera;
  r.PisoRep = x.Piso;
  r.PuertaRep = x.Puerta;
  r.CodigoPostalRep = x.CodigoPostal;
  r.PoblacionRep = x.Poblacion;
}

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
  r.NIF = p.CIF;
  r.RazonSocial = p.Nombre;
  if (p.TipoEmpresa == 4) {
    r.RazonSocial = ExtraerApellidos(p.Nombre);
    r.Nombre = ExtraerNombre(p.Nombre);
  }
  r.TipoVia = p.TipodeVia;
  r.Direccion = p.Domicilio;
  r.Numero = p.NumeroVia;
  r.Escalera = p.EscaleraVia;
  r.Piso = p.PisoVia;
  r.Puerta = p.PuertaVia;
  r.Telefono = p.Telefono;
  r.CodigoPostal = p.CodigoPostal;
  r.Poblacion = p.Poblacion;
  r.TipodeEmpresa = TiposdeEmpresa::tpFisica;
  if (p.EsSociedad) {
    r.TipodeEmpresa = TiposdeEmpresa::tpJuridica;
    return;
  }
  const bool comunidad = p.TipoEmpresa == 5 || p.TipoEmpresa == 8 || (ConTipo7 && p.TipoEmpresa == 7);
  if (comunidad) r.TipodeEmpresa = TiposdeEmpresa::tpComunidad;
  RepresentanteModelo390(r, comunidad && !Rep.isEmpty() ? Rep.first() : RepresentanteParametros(p));
}

void PersonaFisicaBorrador390(RegistroBorrador390& r, const TParametrosActual& p, const QList<TRepresentante390>& Rep) {
  r.TelefonoFisicas = p.Telefono;
  RepresentanteBorrador390(r, Rep.isEmpty() ? RepresentanteParametros(p) : Rep.first());
}

QString ErroresModelo390(const RegistroModelo390& Registro) {
  QString s;
  for (int i = 1; i <= Registro.NumeroErrores; ++i) s += QStringLiteral("* ") + Registro.Errores(i) + QLatin1Char('\r');
  return s;
}
