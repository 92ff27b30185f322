/*
 * Turns the stored lines of a return into printed certificates in three steps:
 * ListarCertificados190 reads the lines ordered by tax id, CertificadosPerceptores190 sums each
 * run of lines with the same id, and ImprimirCertificados190 sends each finished record to its own
 * routine. One accumulator travels through the summing; when the id changes, and once more after
 * the last line, Emitir converts it into at most two records. The grouping compares neighbouring
 * lines only, so the caller must keep a perceptor's lines together. Nothing is printed until the
 * reading has ended.
 */
#include "tax/data/withholding/Certificados190.h"

#include <algorithm>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/InformesFastReport.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "platform/rtl/Reloj.h"

namespace {

// The sums of one perceptor while its lines are read.
struct TAcumulado {
  // Each line overwrites these and Subclave, so at the end they hold the last line's values, and
  // Emitir picks the certificate of keys G to K by them.
  QString NIF, Nombre, Clave;
  int Subclave = 0;
  double Percepcion = 0, Retencion = 0, Valoracion = 0, Efectuados = 0, Repercutidos = 0;
  double Pensiones = 0, SeguridadSocial = 0, Reducciones = 0;
  // Keys G to K, kept apart from the work income so that each certificate
  // shows its own amounts.
  double PercepcionG = 0, RetencionG = 0, ValoracionG = 0, EfectuadosG = 0, RepercutidosG = 0;
  // Slots in use in Anos and the arrays beside it; slot i of each array belongs to the year
  // Anos[i].
  int NumeroAnos = 0;
  int Anos[4] = {0, 0, 0, 0};
  double PercepcionAnos[4] = {0, 0, 0, 0}, RetencionAnos[4] = {0, 0, 0, 0}, GastosAnos[4] = {0, 0, 0, 0},
         ReduccionesAnos[4] = {0, 0, 0, 0};
  double ExentoDietas = 0, ExentoOtros = 0;
  // Set by the keys met, not by the amounts, so work-income lines that add up to 0 still give a
  // certificate.
  bool Trabajo = false, Profesional = false;
};

// Rounds after each addition, so binary residues do not build up over many lines.
void Sumar(double& a, double b) { a = RedondearImporte(a + b); }

// The length test comes first because at(0) needs a character; an empty key or one of two letters
// matches no group.
bool Es(const QString& Clave, const char* Claves) { return Clave.size() == 1 && QByteArray(Claves).contains(Clave.at(0).toLatin1()); }

template <class R>
R Comunes(const TAcumulado& p, const TDatosCertificado190& d) {
  R r;
  r.Ano = d.Ano;
  r.Fecha = d.Fecha;
  r.NIFEmp = d.NIFEmp;
  r.NombreEmp = d.NombreEmp;
  r.NIFTra = p.NIF;
  r.NombreTra = p.Nombre;
  r.Poblacion = d.Poblacion;
  r.Representante = d.Representante;
  r.ModoImpresion = d.ModoImpresion;
  return r;
}

void Emitir(const TAcumulado& p, const TDatosCertificado190& d, QList<TCertificado190>& Salida) {
  if (p.Trabajo) {
    auto r = Comunes<RegistroCertificadoRetencionesTrabajadores>(p, d);
    // The position gives the box: casillas[0] goes to box 1 and casillas[7], the social security,
    // to box 8, so reordering this list moves amounts on the certificate.
    const double casillas[8] = {p.Percepcion, p.Retencion,  p.Valoracion,  p.Efectuados,
                                p.Repercutidos, p.Pensiones, p.Reducciones, p.SeguridadSocial};
    for (int n = 1; n <= 8; ++n) r.Casillas[n] = casillas[n - 1];
    for (int i = 0; i < p.NumeroAnos; ++i) {
      r.AnosAtrasos[i + 1] = p.Anos[i];
      r.ImporteAtrasos[i + 1] = p.PercepcionAnos[i];
      r.RetencionAtrasos[i + 1] = p.RetencionAnos[i];
      r.ReduccionAtrasos[i + 1] = p.ReduccionesAnos[i];
      r.GastosAtrasos[i + 1] = p.GastosAnos[i];
    }
    r.Dietas = p.ExentoDietas;
    r.OtrosExentos = p.ExentoOtros;
    Salida << r;
  }
  if (!p.Profesional) return;
  if (Es(p.Clave, "GHI")) {
    auto r = Comunes<RegistroCertificadoRetencionesProfesionales>(p, d);
    int k = 0;
    if (p.Clave == QLatin1String("G")) k = 1;
    else if (p.Clave == QLatin1String("I")) k = 5;
    else if (p.Subclave == 1 || p.Subclave == 2) k = 2;
    else if (p.Subclave == 3) k = 3;
    else if (p.Subclave == 4) k = 4;
    if (k != 0) {
      r.Importes[k] = p.PercepcionG;
      r.Retenciones[k] = p.RetencionG;
      r.Valoracion[k] = p.ValoracionG;
      r.Efectuados[k] = p.EfectuadosG;
      r.Repercutidos[k] = p.RepercutidosG;
    }
    Salida << r;
  } else if (p.Clave == QLatin1String("J")) {
    auto r = Comunes<RegistroCertificadoRetencionesImagen>(p, d);
    r.Dinerario = p.PercepcionG;
    r.EnEspecie = p.ValoracionG;
    // One field takes both the withholdings and the payments made on account: 190 and 19 give 209.
    r.ACuenta = RedondearImporte(p.RetencionG + p.EfectuadosG);
    Salida << r;
  } else if (p.Clave == QLatin1String("K")) {
    auto llenar = [&](auto r) {
      r.Importe = p.PercepcionG;
      r.Retenciones = p.RetencionG;
      r.Valoracion = p.ValoracionG;
      r.Efectuados = p.EfectuadosG;
      r.Repercutidos = p.RepercutidosG;
      Salida << r;
    };
    if (p.Subclave == 1) llenar(Comunes<RegistroCertificadoRetencionesJuegos>(p, d));
    else llenar(Comunes<RegistroCertificadoRetencionesAprovechamientos>(p, d));
  }
}

}  // namespace

QList<TCertificado190> CertificadosPerceptores190(const QList<TLinea190>& Lineas, const TDatosCertificado190& Datos) {
  QList<TCertificado190> salida;
  TAcumulado p;
  bool hay = false;
  for (const TLinea190& l : Lineas) {
    const QString nif = l.NIF.trimmed().isEmpty() ? l.NIFRepresentante.trimmed() : l.NIF.trimmed();
    // The flag tells the start from a perceptor whose id is empty, and keeps an empty list from
    // emitting a blank certificate.
    if (!hay || nif != p.NIF) {
      if (hay) Emitir(p, Datos, salida);
      p = TAcumulado();
      hay = true;
    }
    p.NIF = nif;
    p.Nombre = l.Nombre;
    p.Clave = l.Clave.trimmed();
    p.Subclave = l.Subclave;
    if (Es(p.Clave, "GHIJK")) {
      // The amounts of every line of the perceptor are added up: keeping
      // only the last line's would certify less than was withheld.
      Sumar(p.PercepcionG, l.Percepcion);
      Sumar(p.RetencionG, l.Retencion);
      Sumar(p.ValoracionG, l.Valoracion);
      Sumar(p.EfectuadosG, l.Efectuados);
      Sumar(p.RepercutidosG, l.Repercutidos);
      p.Profesional = true;
    } else if (p.Clave == QLatin1String("L")) {
      p.Trabajo = true;
      // Exempt income counts cash and kind together: 300 and 50 with subkey 1 add 350 to
      // ExentoDietas; any other subkey goes to ExentoOtros.
      Sumar(l.Subclave == 1 ? p.ExentoDietas : p.ExentoOtros, RedondearImporte(l.Percepcion + l.Valoracion));
    } else if (Es(p.Clave, "ABCDEFM")) {
      p.Trabajo = true;
      // Only a line of another year is arrears: in a return of 2023, Devengo 2021 goes to a year
      // slot, while 0 and 2023 go to the main sums.
      if (l.Devengo != 0 && l.Devengo != Datos.Ano) {
        // A new year is not found, so i equals NumeroAnos: the first one gets i = 0 and the count
        // becomes 1. With four slots used i would be 4, past the end of the arrays, hence the 3
        // below.
        int i = static_cast<int>(std::find(p.Anos, p.Anos + p.NumeroAnos, l.Devengo) - p.Anos);
        if (i == p.NumeroAnos) {
          // A fifth year takes the fourth slot, adding to its sums.
          if (p.NumeroAnos < 4) ++p.NumeroAnos;
          else i = 3;
          p.Anos[i] = l.Devengo;
        }
        Sumar(p.PercepcionAnos[i], l.Percepcion);
        Sumar(p.RetencionAnos[i], l.Retencion);
        Sumar(p.GastosAnos[i], l.Gastos);
        Sumar(p.ReduccionesAnos[i], l.Reducciones);
      } else {
        Sumar(p.Percepcion, l.Percepcion);
        Sumar(p.Retencion, l.Retencion);
        Sumar(p.Valoracion, l.Valoracion);
        Sumar(p.Efectuados, l.Efectuados);
        Sumar(p.Repercutidos, l.Repercutidos);
        Sumar(p.Pensiones, l.Pensiones);
        Sumar(p.SeguridadSocial, l.Gastos);
        Sumar(p.Reducciones, l.Reducciones);
      }
    }
  }
  // The last perceptor has no following line to trigger its output.
  if (hay) Emitir(p, Datos, salida);
  return salida;
}

void ImprimirCertificados190(const QList<TCertificado190>& Certificados, bool GestionDocumental) {
  for (const TCertificado190& c : Certificados) {
    if (const auto* t = std::get_if<RegistroCertificadoRetencionesTrabajadores>(&c))
      ImprimirCertificadoRetencionesTrabajadores(*t, GestionDocumental);
    else if (const auto* p = std::get_if<RegistroCertificadoRetencionesProfesionales>(&c))
      ImprimirCertificadoRetencionesProfesionales(*p);
    else if (const auto* i = std::get_if<RegistroCertificadoRetencionesImagen>(&c))
      ImprimirCertificadoRetencionesImagen(*i);
    else if (const auto* j = std::get_if<RegistroCertificadoRetencionesJuegos>(&c))
      ImprimirCertificadoRetencionesJuegos(*j);
    else if (const auto* f = std::get_if<RegistroCertificadoRetencionesAprovechamientos>(&c))
      ImprimirCertificadoRetencionesAprovechamientos(*f);
  }
}

namespace {

// Must give the same id as the grouping in CertificadosPerceptores190, or a cancel would cut the
// list at a different place than between two perceptors.
QString NIFLinea(const TLinea190& l) { return l.NIF.trimmed().isEmpty() ? l.NIFRepresentante.trimmed() : l.NIF.trimmed(); }

}  // namespace

bool ListarCertificados190(int Ano, int TipoDeclaracion, const QString& NIF) {
  const bool todos = NIF.trimmed().isEmpty();
  TCadenaFiltro filtro{Igual(QStringLiteral("ANO"), Ano), Igual(QStringLiteral("TIP"), TipoDeclaracion)};
  if (!todos) filtro << Igual(QStringLiteral("NIF"), NIF.trimmed());
  QList<TLinea190> lineas;
  bool cancelado = false;
  if (todos) AbrirMensajeProceso(QStringLiteral("Listado certificado de retenciones"), true);
  try {
    for (const TFilaDatos& f : LeerFilasFicheroCampos(
             191, QStringLiteral("NIF,NIFREP"),
             QStringLiteral("NIF,NIFREP,LIN,NOM,CLA,SUBCLA,DEV,PERDIN,RETDIN,VALESP,EFEESP,REPESP,GAS,RED,PEN"), 0,
             filtro)) {
      TLinea190 l;
      l.NIF = f.value(QStringLiteral("NIF")).toString().trimmed();
      l.NIFRepresentante = f.value(QStringLiteral("NIFREP")).toString().trimmed();
      l.Nombre = f.value(QStringLiteral("NOM")).toString().trimmed();
      l.Clave = f.value(QStringLiteral("CLA")).toString().trimmed();
      l.Subclave = f.value(QStringLiteral("SUBCLA")).toInt();
      l.Devengo = f.value(QStringLiteral("DEV")).toInt();
      l.Percepcion = f.value(QStringLiteral("PERDIN")).toDouble();
      l.Retencion = f.value(QStringLiteral("RETDIN")).toDouble();
      l.Valoracion = f.value(QStringLiteral("VALESP")).toDouble();
      l.Efectuados = f.value(QStringLiteral("EFEESP")).toDouble();
      l.Repercutidos = f.value(QStringLiteral("REPESP")).toDouble();
      l.Gastos = f.value(QStringLiteral("GAS")).toDouble();
      l.Reducciones = f.value(QStringLiteral("RED")).toDouble();
      l.Pensiones = f.value(QStringLiteral("PEN")).toDouble();
      if (todos && ActualizarMensajeProceso(NIFLinea(l) + QStringLiteral(". ") + l.Nombre)) {
        // The perceptor being gathered is not certified.
        cancelado = true;
        // The line just read is not in the list yet, so the last stored one decides whose lines
        // go: with A, A, B stored and the cancel at a second B, B is dropped and A is still
        // printed.
        const QString actual = lineas.isEmpty() ? QString() : NIFLinea(lineas.last());
        while (!lineas.isEmpty() && NIFLinea(lineas.last()) == actual) lineas.removeLast();
        break;
      }
      lineas << l;
    }
  } catch (...) {
    if (todos) CerrarMensajeProceso();
    throw;
  }
  const TParametrosActual& p = ParametrosActual();
  TDatosCertificado190 d;
  d.Ano = Ano;
  d.Fecha = FechaHoy();
  d.NIFEmp = p.CIF;
  d.NombreEmp = p.Nombre;
  d.Poblacion = p.Poblacion;
  d.Representante = p.PersonaContacto;
  d.ModoImpresion = todos ? miImpresora : miPDF;
  const TAplicacion* a = ObtenerAplicacion();
  try {
    ImprimirCertificados190(CertificadosPerceptores190(lineas, d), a && a->SubiraWeb);
  } catch (...) {
    if (todos) CerrarMensajeProceso();
    throw;
  }
  // A single certificate opened no progress window, so it leaves before the closing and the final
  // report step.
  if (!todos) return true;
  CerrarMensajeProceso();
  if (cancelado) return false;
  ProcesarInformeFastReport(4, QString(), QString());
  return true;
}
