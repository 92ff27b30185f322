/*
 * Builds the file name, the declarant and the draft's personal block for the programs that keep
 * several companies. DeclaranteProgramas390 and BorradorProgramas390 both turn the company into
 * its own representative first and then replace that data, fully or in part, as the program and
 * the company kind require. Some kinds mean different things in the two programs, so each branch
 * has its own ranges.
 */
#include "tax/data/vat/SalidaProgramas390.h"

#include "accounting/ParametrosEmpresa.h"
#include "tax/data/vat/Borrador390.h"
#include "tax/data/ModelosPDF_XML.h"
#include "tax/data/vat/SalidaModelo390.h"

namespace {

using ModelosPDF_XML::TiposdeEmpresa;

// The surnames split at their first blank: the first surname, the rest.
void Apellidos(RegistroModelo390& r, const QString& Apellidos) {
  // Trimming comes first, or a leading blank would give an empty first surname. "UNO DOS TRES"
  // becomes "UNO" and "DOS TRES"; a single word clears the second surname.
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

// The company as its own representative, from its record.
TRepresentante390 RepresentanteEmpresa(const TEmpresaActual& e) {
  return {.NIF = e.NIF, .Nombre = e.Nombre, .TipoVia = e.TipoVia, .Direccion = e.NombreVia, .Numero = e.NumeroVia,
          .Escalera = e.EscaleraVia, .Piso = e.PisoVia, .Puerta = e.PuertaVia, .Poblacion = e.Poblacion,
          .Provincia = e.Provincia, .CodigoPostal = e.CodigoPostal};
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
  const TRepresentante390 Propio = RepresentanteEmpresa(e);
  DomicilioModelo390(r, Propio, e.Telefono);
  const int t = e.TipoEmpresa;
  if (!Estimacion(Programa)) {
    r.RazonSocial = e.Nombre;
    r.Nombre.clear();
    r.Apellido2.clear();
    r.TipodeEmpresa = TiposdeEmpresa::tpFisica;
    // Kinds outside 0 to 5 stay natural persons with the whole name in RazonSocial.
    if (t == 0 || t == 1) {
      r.Nombre = e.NombreFisicas;
      Apellidos(r, e.ApellidosFisicas);
    } else if (t == 2) {
      r.TipodeEmpresa = TiposdeEmpresa::tpJuridica;
    } else if (t >= 3 && t <= 5) {
      r.TipodeEmpresa = TiposdeEmpresa::tpComunidad;
    }
    // From kind 2 on only the tax id and the name change; the address stays the company's own.
    TRepresentante390 x = Propio;
    if (t > 1) {
      x.NIF = e.NIFRepresentante;
      x.Nombre = e.NombreRepresentante;
    }
    RepresentanteModelo390(r, x);
    return;
  }
  r.RazonSocial = e.ApellidosFisicas;
  r.Nombre = e.NombreFisicas;
  r.Apellido2.clear();
  // Set first so that a community with no stored representative still has the company's data in
  // those fields.
  RepresentanteModelo390(r, Propio);
  if (t == 2 || t == 4 || t == 5) {
    r.TipodeEmpresa = TiposdeEmpresa::tpComunidad;
    if (!Rep.isEmpty()) RepresentanteModelo390(r, Rep.first());
    return;
  }
  r.TipodeEmpresa = TiposdeEmpresa::tpFisica;
  // Replaces the whole surnames stored above, which only the communities keep unsplit.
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
  TRepresentante390 x = RepresentanteEmpresa(e);
  if (!Estimacion(Programa) && e.TipoEmpresa >= 3 && e.TipoEmpresa <= 5) {
    x.NIF = e.NIFRepresentante;
    x.Nombre = e.NombreRepresentante;
  }
  // Replaces the company's data entirely, address included, while TelefonoFisicas still takes the
  // company's telephone.
  if (Estimacion(Programa) && !Rep.isEmpty()) x = Rep.first();
  r.TelefonoFisicas = e.Telefono;
  RepresentanteBorrador390(r, x);
}
