#include "tax/data/vat/SalidaProgramas390.h"

#include "accounting/ParametrosEmpresa.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/vat/SalidaModelo390.h"

namespace {

using ModelosPDF_XML::TiposdeEmpresa;

QString CincoCifras(int Codigo) { return QStringLiteral("%1").arg(Codigo, 5, 10, QLatin1Char('0')); }

// The surnames split at their first blank: the first surname, the rest.
void Apellidos(RegistroModelo390& r, const QString& Apellidos) {
  const QString a = Apellidos.trimmed();
  const int blanco = a.indexOf(QLatin1Char(' '));
  if (blanco < 0) {
    r.RazonSocial = a;
    r.Apellido2.clear();
    return;
  }
  r.RazonSocial = a.left(blanco);
  r.Apellido2 = a.mid(blanco + 1).trimmed();
}

void Domicilio(RegistroModelo390& r, const TEmpresaActual& e) {
  r.NIF = e.NIF;
  r.TipoVia = e.TipoVia;
  r.Direccion = e.NombreVia;
  r.Numero = e.NumeroVia;
  r.Escalera = e.EscaleraVia;
  r.Piso = e.PisoVia;
  r.Puerta = e.PuertaVia;
  r.CodigoPostal = e.CodigoPostal;
  r.Poblacion = e.Poblacion;
  r.Telefono = e.Telefono;
}

// The representative's address from the company's.
void DomicilioRepresentante(RegistroModelo390& r, const TEmpresaActual& e) {
  r.TipoViaRep = e.TipoVia;
  r.DireccionRep = e.NombreVia;
  r.NumeroRep = e.NumeroVia;
  r.EscaleraRep = e.EscaleraVia;
  r.PisoRep = e.PisoVia;
  r.PuertaRep = e.PuertaVia;
  r.CodigoPostalRep = e.CodigoPostal;
  r.PoblacionRep = e.Poblacion;
}

bool Estimacion(const QString& Programa) { return Programa == QLatin1String("VZKEST"); }

}  // namespace

QString NombreFicheroModelo390_2014(const QString& Programa, int Ano, const QString& BDatos, int Empresa) {
  if (Programa == QLatin1String("VZKIMP") || Estimacion(Programa))
    return QString::number(Empresa) + QStringLiteral("_390_") + QString::number(Ano) + QStringLiteral(".XML");
  return QStringLiteral("390_") + QString::number(Ano) + QLatin1Char('_') + BDatos + QStringLiteral(".XML");
}

void DeclaranteProgramas390(RegistroModelo390& r, const QString& Programa, const TEmpresaActual& e,
                            const QList<TRepresentante390>& Rep) {
  Domicilio(r, e);
  const int t = e.TipoEmpresa;
  if (!Estimacion(Programa)) {
    r.RazonSocial = e.Nombre;
    r.Nombre.clear();
    r.Apellido2.clear();
    r.TipodeEmpresa = TiposdeEmpresa::tpFisica;
    if (t == 0 || t == 1) {
      r.Nombre = e.NombreFisicas;
      Apellidos(r, e.ApellidosFisicas);
    } else if (t == 2) {
      r.TipodeEmpresa = TiposdeEmpresa::tpJuridica;
    } else if (t >= 3 && t <= 5) {
      r.TipodeEmpresa = TiposdeEmpresa::tpComunidad;
    }
    r.NIFRep = t > 1 ? e.NIFRepresentante : e.NIF;
    r.NombreRep = t > 1 ? e.NombreRepresentante : e.Nombre;
    DomicilioRepresentante(r, e);
    return;
  }
  r.RazonSocial = e.ApellidosFisicas;
  r.Nombre = e.NombreFisicas;
  r.Apellido2.clear();
  r.NIFRep = e.NIF;
  r.NombreRep = e.Nombre;
  DomicilioRepresentante(r, e);
  if (t == 2 || t == 4 || t == 5) {
    r.TipodeEmpresa = TiposdeEmpresa::tpComunidad;
    if (!Rep.isEmpty()) RepresentanteModelo390(r, Rep.first());
    return;
  }
  r.TipodeEmpresa = TiposdeEmpresa::tpFisica;
  Apellidos(r, e.ApellidosFisicas);
}

void BorradorProgramas390(RegistroBorrador390& r, const QString& Programa, const TEmpresaActual& e,
                          const QList<TRepresentante390>& Rep) {
  r.NIF = e.NIF;
  r.Nombre = e.Nombre;
  r.Poblacion = e.Poblacion;
  r.Telefono = e.Telefono;
  // The taxes program leaves the block to natural persons.
  if (!Estimacion(Programa) && e.EsSociedad) return;
  r.NIFFisicas = e.NIF;
  r.NombreFisicas = e.Nombre;
  r.TipoViaFisicas = e.TipoVia;
  r.DireccionFisicas = e.NombreVia;
  r.NumeroFisicas = e.NumeroVia;
  r.EscaleraFisicas = e.EscaleraVia;
  r.PisoFisicas = e.PisoVia;
  r.PuertaFisicas = e.PuertaVia;
  r.TelefonoFisicas = e.Telefono;
  r.PoblacionFisicas = e.Poblacion;
  r.ProvinciaFisicas = e.Provincia;
  r.PostalFisicas = CincoCifras(e.CodigoPostal);
  if (!Estimacion(Programa)) {
    if (e.TipoEmpresa >= 3 && e.TipoEmpresa <= 5) {
      r.NIFFisicas = e.NIFRepresentante;
      r.NombreFisicas = e.NombreRepresentante;
    }
    return;
  }
  if (!Rep.isEmpty()) RepresentanteBorrador390(r, Rep.first());
}
