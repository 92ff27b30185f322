#include "tax/data/withholding/Modelo193.h"

#include <QDir>
#include <QFile>

#include "tax/data/ModelosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "platform/win/Rutas.h"
#include "tax/data/CamposInformativa.h"

namespace {

using RM = RegistroMaestro193;
using RD = RegistroDetalle193;

using TParte = TParteInformativa<RM, RD>;

template <typename F>
TLectorCampo deParte(F f) {
  return LeerDe<TParte>(f);
}
template <typename F>
TLectorCampo deMaestro(F f) {
  return LeerDe<RM>(f);
}

TDiseno disenoDetalle(bool Desde2011) {
  TDiseno d;
  d.Nombre = QStringLiteral("de perceptor del modelo 193");
  d.Longitud = Desde2011 ? 500 : 250;
  auto& c = d.Campos;
  int p = CabeceraPerceptorInformativa<RM, RD>(c, "193", "declarante", "perceptor");
  p = AnadirCampo(c, CampoBlancos(p, 1));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia"), deParte([](const TParte& r) { return r.d.Provincia; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0")));
  p = AnadirCampo(c, CampoBlancos(p, 12));
  p = AnadirCampo(c, CampoTexto(p, 1, QStringLiteral("clave de percepción"), 6,
                           deParte([](const TParte& r) { return r.d.ClavePercepcion; })));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("naturaleza"), deParte([](const TParte& r) { return r.d.Naturaleza; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0")));
  p = AnadirCampo(c, CampoBlancos(p, 22));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio de devengo"),
                            deParte([](const TParte& r) { return r.d.EjercicioDevengo; })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("en especie"),
                           deParte([](const TParte& r) { return QString::fromLatin1(r.d.EnEspecie ? "2" : "1"); })));
  auto base = deParte([](const TParte& r) { return r.d.Base; });
  p = AnadirCampo(c, CampoImporte(p, 11, 2, QStringLiteral("base"), base));
  p = Desde2011 ? AnadirCampo(c, CampoBlancos(p, 3)) : AnadirCampo(c, CampoLiteral(p, QStringLiteral("000")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  p = AnadirCampo(c, CampoImporte(p, 11, 2, QStringLiteral("base"), base));
  p = AnadirCampo(c, CampoImporte(p, 2, 2, QStringLiteral("porcentaje"), deParte([](const TParte& r) { return r.d.Porcentaje; })));
  p = AnadirCampo(c, CampoImporte(p, 11, 2, QStringLiteral("retención"), deParte([](const TParte& r) { return r.d.Retencion; })));
  p = Desde2011 ? AnadirCampo(c, CampoBlancos(p, 13)) : AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  p = AnadirCampo(c, CampoBlancos(p, 13));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("S")));
  p = AnadirCampo(c, CampoLiteral(p, QString(40, QLatin1Char('0'))));
  AnadirCampo(c, CampoBlancos(p, d.Longitud - p + 1));
  return d;
}

TDiseno disenoDeclarante(bool Desde2011) {
  TDiseno d;
  d.Nombre = QStringLiteral("de declarante del modelo 193");
  d.Longitud = Desde2011 ? 500 : 250;
  auto& c = d.Campos;
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("1")));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("193")));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), deMaestro([](const RM& m) { return m.Ejercicio; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del declarante"), 2, deMaestro([](const RM& m) { return m.NIFRetenedor; })));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("nombre del declarante"), 16, deMaestro([](const RM& m) { return m.Nombre; })));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("T")));
  p = CamposContactoInformativa<RM>(c, p);
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("1930000000000")));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("complementaria"),
                           deMaestro([](const RM& m) { return QString::fromLatin1(m.Complementaria ? "C" : " "); })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("sustitutiva"),
                           deMaestro([](const RM& m) { return QString::fromLatin1(m.Sustitutiva ? "S" : " "); })));
  p = AnadirCampo(c, CampoTexto(p, 13, QStringLiteral("justificante anterior"), 7, deMaestro([](const RM& m) {
                             return m.Complementaria || m.Sustitutiva ? m.Justificante : QStringLiteral("0000000000000");
                           })));
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de perceptores"),
                            deMaestro([](const RM& m) { return m.TotalPerceptores; })));
  p = AnadirCampo(c, CampoImporte(p, 13, 2, QStringLiteral("total de bases"), deMaestro([](const RM& m) { return m.TotalBases; })));
  p = AnadirCampo(c, CampoImporte(p, 13, 2, QStringLiteral("total de retenciones"),
                             deMaestro([](const RM& m) { return m.TotalRetenciones; })));
  p = AnadirCampo(c, CampoLiteral(p, QString(15, QLatin1Char('0'))));
  p = Desde2011 ? AnadirCampo(c, CampoBlancos(p, 30)) : AnadirCampo(c, CampoLiteral(p, QString(30, QLatin1Char('0'))));
  p = AnadirCampo(c, CampoLiteral(p, QString(15, QLatin1Char('0'))));
  p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("S")));
  AnadirCampo(c, CampoBlancos(p, d.Longitud - p + 1));
  return d;
}

void anadirError(RM& m, const QString& texto) {
  m.Errores[PosicionErrorInformativa(m.NumeroErrores, kErroresModelo193)] = texto;
}

}  // namespace

const TDiseno& Diseno193Detalle(int Ejercicio) {
  static const TDiseno antes = disenoDetalle(false);
  static const TDiseno desde2011 = disenoDetalle(true);
  return Ejercicio >= 2011 ? desde2011 : antes;
}

const TDiseno& Diseno193Declarante(int Ejercicio) {
  static const TDiseno antes = disenoDeclarante(false);
  static const TDiseno desde2011 = disenoDeclarante(true);
  return Ejercicio >= 2011 ? desde2011 : antes;
}

std::vector<const TDiseno*> Disenos193() {
  return {&Diseno193Detalle(2010), &Diseno193Detalle(2011), &Diseno193Declarante(2010), &Diseno193Declarante(2011)};
}

QString LineaDetalle193(const RegistroMaestro193& Maestro, const RegistroDetalle193& Detalle, QStringList& Rechazos) {
  return ConstruirLinea(Diseno193Detalle(Maestro.Ejercicio), TParte{Maestro, Detalle}, Rechazos);
}

QString LineaDeclarante193(const RegistroMaestro193& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno193Declarante(Maestro.Ejercicio), Maestro, Rechazos);
}

void InicializarMaestro193(RegistroMaestro193& Maestro) {
  Maestro.Fichero.Cerrar();
  Maestro = RegistroMaestro193{};
  Maestro.TiempoEspera = 10;
}

void AbrirFichero193(RegistroMaestro193& Maestro) { Maestro.Fichero.Abrir(QStringLiteral("MOD193.TXT")); }

void InicializarDetalle193(RegistroDetalle193& Detalle) { Detalle = RegistroDetalle193{}; }

void GrabarDetalle193(RegistroMaestro193& Maestro, const RegistroDetalle193& Detalle) {
  if (Maestro.Fichero.Fallido()) return;
  QStringList rechazos;
  Maestro.Fichero.Anadir(LineaDetalle193(Maestro, Detalle, rechazos));
  for (const QString& r : rechazos) {
    anadirError(Maestro, r);
    ++Maestro.NumeroRechazos;
  }
  ++Maestro.TotalPerceptores;
  Maestro.TotalBases = SumarCentimos(Maestro.TotalBases, Detalle.Base);
  Maestro.TotalRetenciones = SumarCentimos(Maestro.TotalRetenciones, Detalle.Retencion);
}

void GenerarModelo193(RegistroMaestro193& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  Maestro.Listado = false;
  const int ano = Maestro.Ejercicio;
  const bool conGenerador = ano < 2012;
  Maestro.Fichero.Cerrar();
  if (const QString sinDiseno = RechazoEjercicioSinDiseno(QStringLiteral("193"), ano); !sinDiseno.isEmpty()) {
    Maestro.NumeroErrores = 0;
    Maestro.Errores.Limpiar();
    anadirError(Maestro, sinDiseno);
    return;
  }
  if (conGenerador && LoteGenerador(QStringLiteral("193"), ano).isEmpty()) {
    Maestro.NumeroErrores = 0;
    Maestro.Errores.Limpiar();
    anadirError(Maestro, QString::fromUtf8(kSinFicherosAuxiliares));
    return;
  }
  QStringList rechazos;
  const QString tipo1 = LineaDeclarante193(Maestro, rechazos);
  for (const QString& r : rechazos) {
    anadirError(Maestro, r);
    ++Maestro.NumeroRechazos;
  }
  if (!GrabarFinalInformativa(Maestro.Fichero, tipo1, Maestro.NumeroRechazos, Maestro.RutaFichero,
                              Maestro.NombreFichero))
    return;
  if (!conGenerador) {
    Maestro.Listado = true;
    return;
  }
  const QString local = CarpetaLocalGeneracion(true);
  const TResultadoModulo r = EntregarAlGenerador(
      EntregaInformativa(QStringLiteral("193"), ano,
                         QDir(RutaPlataforma(Maestro.RutaFichero)).filePath(Maestro.NombreFichero), true, local));
  for (const QString& e : r.Errores) anadirError(Maestro, e);
  for (const QString& l : r.LineasErrores) {
    if (Maestro.NumeroErrores >= kErroresModelo193) break;
    anadirError(Maestro, l);
  }
  Maestro.Listado = r.Errores.isEmpty() && !r.HayFicheroErrores;
}
