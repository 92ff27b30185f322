#include "tax/data/withholding/Modelo180.h"

#include <QDir>
#include <QFileInfo>

#include "tax/data/DisenosAgencia.h"
#include "tax/data/ModelosAgencia.h"
#include "common/DisenoRegistro.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "platform/win/Rutas.h"
#include "tax/data/CamposInformativa.h"
#include "tax/data/withholding/RetencionArrendamientos.h"

namespace {

using RM = RegistroMaestro180;
using RD = RegistroDetalle180;

using TLectores = TLectoresInformativa<RM, RD>;
using TParte = TLectores::TParte;
constexpr auto deParte = TLectores::DeParte;
constexpr auto deMaestro = TLectores::DeMaestro;

TLectorCampo textoParte(QString RD::*Campo) {
  return deParte([Campo](const TParte& r) { return r.d.*Campo; });
}

TDiseno disenoDetalle(bool Desde2014) {
  TDiseno d;
  d.Nombre = QStringLiteral("de perceptor del modelo 180");
  d.Longitud = Desde2014 ? 500 : 250;
  auto& c = d.Campos;
  int p = CabeceraPerceptorInformativa<RM, RD>(c, "180", "declarante", "perceptor");
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia"), deParte([](const TParte& r) { return r.d.Provincia; })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("en especie"),
                           deParte([](const TParte& r) { return QString::fromLatin1(r.d.EnEspecie ? "2" : "1"); })));
  p = AnadirCampo(c, CampoImporteSigno(p, 12, 2, QLatin1Char(' '), QStringLiteral("base"),
                                  deParte([](const TParte& r) { return r.d.Base; })));
  p = AnadirCampo(c, CampoImporte(p, 2, 2, QStringLiteral("porcentaje"), deParte([](const TParte& r) { return r.d.Porcentaje; })));
  p = AnadirCampo(c, CampoImporte(p, 11, 2, QStringLiteral("retención"), deParte([](const TParte& r) { return r.d.Retencion; })));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio de devengo"),
                            deParte([](const TParte& r) { return r.d.EjercicioDevengo; })));
  if (!Desde2014) {
    AnadirCampo(c, CampoBlancos(p, 250 - p + 1));
    return d;
  }
  p = AnadirCampo(c, CampoEntero(p, 1, QStringLiteral("situación del inmueble"),
                            deParte([](const TParte& r) { return r.d.Situacion; })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("referencia catastral"), 7, textoParte(&RD::Catastral)));
  p = AnadirCampo(c, CampoTexto(p, 5, QStringLiteral("tipo de vía"), 6, textoParte(&RD::TipoVia)));
  p = AnadirCampo(c, CampoTexto(p, 50, QStringLiteral("domicilio"), 7, textoParte(&RD::Domicilio)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("tipo de numeración"), 7, textoParte(&RD::Numeracion)));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número"),
                            deParte([](const TParte& r) { return TextoAEntero(r.d.Numero); })));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("calificador del número"), 7, textoParte(&RD::Calificador)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("bloque"), 7, textoParte(&RD::Bloque)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("portal"), 7, textoParte(&RD::Portal)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("escalera"), 7, textoParte(&RD::Escalera)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("piso"), 7, textoParte(&RD::Piso)));
  p = AnadirCampo(c, CampoTexto(p, 3, QStringLiteral("puerta"), 7, textoParte(&RD::Puerta)));
  p = AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("complemento"), 7, textoParte(&RD::Complemento)));
  p = AnadirCampo(c, CampoTexto(p, 30, QStringLiteral("población"), 6, textoParte(&RD::Poblacion)));
  p = AnadirCampo(c, CampoTexto(p, 30, QStringLiteral("municipio"), 6, textoParte(&RD::Municipio)));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código de municipio"),
                            deParte([](const TParte& r) { return r.d.CodMunicipio; })));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia del inmueble"),
                            deParte([](const TParte& r) { return r.d.ProvinciaInm; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código postal"), deParte([](const TParte& r) { return r.d.Postal; })));
  AnadirCampo(c, CampoBlancos(p, 500 - p + 1));
  return d;
}

enum class TDeclarante { Hasta2005, De2006, De2014 };

TDiseno disenoDeclarante(TDeclarante Version) {
  TDiseno d;
  d.Nombre = QStringLiteral("de declarante del modelo 180");
  d.Longitud = Version == TDeclarante::De2014 ? 500 : 250;
  auto& c = d.Campos;
  int p = DeclaranteInformativa<RM>(c, "180", "declarante", &RM::NIFRetenedor, &RM::Nombre);
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("soporte"),
                           deMaestro([](const RM& m) { return QString::fromLatin1(m.Internet ? "T" : "P"); })));
  p = CamposContactoInformativa<RM>(c, p);
  p = AnadirCampo(c, CampoLiteral(p, QString::fromLatin1(Version == TDeclarante::De2014 ? "1800000000000" : "1670000000000")));
  if (Version == TDeclarante::Hasta2005) {
    p = AnadirCampo(c, CampoBlancos(p, 2));
    p = AnadirCampo(c, CampoLiteral(p, QStringLiteral("0000000000000")));
  } else {
    p = CamposDeclaracionAnteriorInformativa<RM>(c, p, &RM::Anterior);
  }
  p = AnadirCampo(c, CampoEntero(p, 9, QStringLiteral("número de perceptores"),
                            deMaestro([](const RM& m) { return m.TotalPerceptores; })));
  p = AnadirCampo(c, CampoImporteSigno(p, 14, 2, QLatin1Char(' '), QStringLiteral("total de bases"),
                                  deMaestro([](const RM& m) { return m.TotalBases; })));
  p = AnadirCampo(c, CampoImporte(p, 13, 2, QStringLiteral("total de retenciones"),
                             deMaestro([](const RM& m) { return m.TotalRetenciones; })));
  AnadirCampo(c, CampoBlancos(p, d.Longitud - p + 1));
  return d;
}

TDiseno disenoPortada() { return DisenoPortadaInformativa<RM>("180", "declarante", &RM::NIFRetenedor, false); }

auto listasErrores(RM& m) { return std::tie(m.Errores, m.NIFErrores, m.NombreErrores); }

void anadirError(RM& m, const QString& texto, const QString& nif = QString(), const QString& nombre = QString()) {
  AnadirErrorParalelo(m.NumeroErrores, kErroresModelo180, listasErrores(m), texto, nif, nombre);
}

void errorUnico(RM& m, const QString& texto) {
  LimpiarErroresParalelo(m.NumeroErrores, listasErrores(m));
  anadirError(m, texto);
}

void comprobarDetalle(RM& m, const RD& d) {
  auto error = [&](const QString& texto) { anadirError(m, texto, d.NIFPerceptor, d.Nombre); };
  if (d.NIFPerceptor.isEmpty() && d.NIFRepresentante.isEmpty())
    error(QStringLiteral("N.I.F. del perceptor obligatorio"));
  if (m.Ejercicio >= 2014 && d.Situacion == 0) error(QStringLiteral("La situación del inmueble es obligatoria"));
  if (d.Provincia == 0) error(QStringLiteral("Código de Provincia obligatorio"));
  // The rates of the lessor's fiscal year, not those of one year for all.
  if (!TipoRetencionArrendamientoValido(m.Ejercicio, d.Porcentaje))
    error(MensajeTipoRetencionArrendamiento(m.Ejercicio));
}

}  // namespace

const TDiseno& Diseno180Detalle(int Ejercicio) { return DisenoDesde<disenoDetalle>(Ejercicio, 2014); }

const TDiseno& Diseno180Declarante(int Ejercicio, bool Hasta2005) {
  static const TDiseno hasta2005 = disenoDeclarante(TDeclarante::Hasta2005);
  static const TDiseno d2006 = disenoDeclarante(TDeclarante::De2006);
  static const TDiseno d2014 = disenoDeclarante(TDeclarante::De2014);
  if (Hasta2005) return hasta2005;
  return Ejercicio >= 2014 ? d2014 : d2006;
}

const TDiseno& Diseno180Portada() { return DisenoUnaVez<disenoPortada>(); }

std::vector<const TDiseno*> Disenos180() {
  return {&Diseno180Detalle(2013),    &Diseno180Detalle(2014),    &Diseno180Declarante(2005, true),
          &Diseno180Declarante(2013), &Diseno180Declarante(2014), &Diseno180Portada()};
}

QString LineaDetalle180(const RegistroMaestro180& Maestro, const RegistroDetalle180& Detalle, QStringList& Rechazos) {
  return ConstruirLinea(Diseno180Detalle(Maestro.Ejercicio), TParte{Maestro, Detalle}, Rechazos);
}

QString LineaDeclarante180(const RegistroMaestro180& Maestro, QStringList& Rechazos, bool Hasta2005) {
  return ConstruirLinea(Diseno180Declarante(Maestro.Ejercicio, Hasta2005), Maestro, Rechazos);
}

QString LineaPortada180(const RegistroMaestro180& Maestro, QStringList& Rechazos) {
  return ConstruirLinea(Diseno180Portada(), Maestro, Rechazos);
}

void InicializarMaestro180(RegistroMaestro180& Maestro) { ReiniciarMaestroInformativa(Maestro, 10); }

void AbrirFichero180(RegistroMaestro180& Maestro) { Maestro.Fichero.Abrir(QStringLiteral("MOD180.TXT")); }

void InicializarDetalle180(RegistroDetalle180& Detalle) { Detalle = RegistroDetalle180{}; }

void GrabarDetalle180(RegistroMaestro180& Maestro, const RegistroDetalle180& Detalle) {
  if (!GrabarParteInformativa(
          Maestro, [&](QStringList& r) { return LineaDetalle180(Maestro, Detalle, r); },
          [&](const QString& r) { anadirError(Maestro, r, Detalle.NIFPerceptor, Detalle.Nombre); }))
    return;
  ++Maestro.TotalPerceptores;
  Maestro.TotalBases = SumarCentimos(Maestro.TotalBases, Detalle.Base);
  Maestro.TotalRetenciones = SumarCentimos(Maestro.TotalRetenciones, Detalle.Retencion);
  if (Maestro.Ejercicio >= 2012) comprobarDetalle(Maestro, Detalle);
}

void GenerarModelo180(RegistroMaestro180& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  Maestro.Listado = false;
  TGeneracionInformativa g = GeneracionDeMaestro(Maestro, QStringLiteral("180"));
  g.AnadirError = [&Maestro](const QString& t) { anadirError(Maestro, t); };
  g.ErrorUnico = [&Maestro](const QString& t) { errorUnico(Maestro, t); };
  g.LimiteLineasErrores = kErroresModelo180;
  g.LineaPortada = [&Maestro](QStringList& r) { return LineaPortada180(Maestro, r); };
  g.LineaDeclarante = [&Maestro](QStringList& r) { return LineaDeclarante180(Maestro, r); };
  Maestro.Listado = GenerarInformativa(g);
}

void GenerarModelo180_2003(RegistroMaestro180& Maestro) {
  if (Maestro.Fichero.Fallido()) return;
  Maestro.Listado = false;
  Maestro.Fichero.Cerrar();
  const int ano = Maestro.Ejercicio;
  const bool internet = Maestro.Internet;
  if (ano > 2005) {
    errorUnico(Maestro, QStringLiteral("El programa no está actualizado para emitir el modelo de ese ejercicio"));
    return;
  }
  // The programs live in the IMPRIMIR folder of the year; before 2005 an
  // internet file has no program to validate it with.
  const QString generador = CarpetaGenerador(QStringLiteral("180"), ano);
  const QString programas =
      internet && ano < 2005 ? QString() : ProgramasAntiguos(generador, QStringLiteral("IMPRIMIR"));
  if (!QFileInfo(programas).isDir()) {
    errorUnico(Maestro, SinProgramasInformativa("180"));
    return;
  }
  const QString trabajo = TrabajoInformativa();
  const QString errores = QDir(trabajo).filePath(QStringLiteral("ERRORES.TXT"));
  const QString portada = QDir(trabajo).filePath(QStringLiteral("CAR180.TXT"));
  QStringList rechazos;
  if (!internet) GrabarFicheroInformativa(trabajo, QStringLiteral("CAR180.TXT"), {LineaPortada180(Maestro, rechazos)});
  const QString tipo1 = LineaDeclarante180(Maestro, rechazos, true);
  RechazarInformativa(Maestro, rechazos, [&Maestro](const QString& r) { anadirError(Maestro, r); });
  if (Maestro.NumeroRechazos > 0) return;
  const QString carpeta = internet ? Maestro.RutaFichero : trabajo;
  const QString nombre = internet ? Maestro.NombreFichero : QStringLiteral("M180.TXT");
  GrabarFicheroInformativa(carpeta, nombre, QStringList{tipo1} + Maestro.Fichero.Lineas());
  const QStringList argumentos = ArgumentosProgramaAntiguo(QDir(RutaPlataforma(carpeta)).filePath(nombre), errores,
                                                           internet ? QString() : portada, Maestro.HojaAdicional);
  const TResultadoModulo r =
      EjecutarProgramaAntiguo(QStringLiteral("180"), ano, programas,
                              internet ? QStringLiteral("VI180") : QStringLiteral("180PDF"), argumentos, errores);
  ErroresProgramaAntiguo(
      r, Maestro.NumeroErrores, 50, [&Maestro](const QString& t) { anadirError(Maestro, t); },
      [&Maestro](int i, const QString& l) { Maestro.Errores[i] = l; });
  if (!internet && r.Errores.isEmpty() && !r.HayFicheroErrores)
    MensajeAviso(QStringLiteral("La impresión del modelo 180 se ha realizado correctamente"));
}
