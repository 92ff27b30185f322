/*
 * Checks at start-up for a newer program version, validates customer-area credentials and starts
 * the external updater. ChequearActualizacion asks the users service, fills the web flags of the
 * caller's record and opens the window only for a newer version that is neither disabled nor
 * dismissed; the answer 1 leads on to LanzarActualizador. The credentials dialog and the set
 * download are hooks held in function-local statics, empty until installed, so each use tests them
 * first.
 */
#include "app/ChequeoActualizacion.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "app/Aplicacion.h"
#include "app/FormularioActualizacion.h"
#include "app/ServicioActualizaciones.h"
#include "app/ServicioUsuarios.h"
#include "app/ValoresConfigurados.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ProgramasExternos.h"
#include "common/ProteccionDatos.h"
#include "data/Configuracion.h"
#include "platform/win/Rutas.h"

namespace {

// A local static is built on first use, so a hook can be installed from any start-up code whatever
// the order of initialisation.
TDialogoCredenciales& Dialogo() {
  static TDialogoCredenciales d;
  return d;
}
TDescargaConjunto& Descarga() {
  static TDescargaConjunto d;
  return d;
}

QString CarpetaActualizador(const TAplicacion& a) {
  return a.DiscoPrograma + a.RutaRaiz + QStringLiteral("\\ZIDUDU\\ACTUALIZA\\");
}

// The configured updater's program, empty when none or not found.
bool ActualizadorPresente(const QStringList& Orden) {
  if (Orden.isEmpty()) return false;
  const QFileInfo f(Orden.first());
  // An absolute path must be an executable file itself; a bare program name is looked up in the
  // PATH.
  if (f.isAbsolute()) return f.isFile() && f.isExecutable();
  return !QStandardPaths::findExecutable(Orden.first()).isEmpty();
}

}  // namespace

QString PasswordAreaClientes(const TAplicacion& a) {
  QString v;
  try {
    LeerConfiguracionActual(a.Aplicacion, QStringLiteral("PASSVELT"), v);
  } catch (const ErrorPrograma&) {
    v.clear();
  }
  return DesprotegerDato(v, cpUsuario);
}

void EstablecerDialogoCredenciales(TDialogoCredenciales D) { Dialogo() = std::move(D); }
void EstablecerDescargaConjunto(TDescargaConjunto D) { Descarga() = std::move(D); }

void InicializarChequeoActualizacion(TDatosChequearActualizacion& Datos) { Datos = TDatosChequearActualizacion(); }

// Tries the stored credentials first and asks the user at most once. A refusal before the question
// leads to the dialog and a second attempt; a refusal after it ends the loop. With a value missing
// at the start, the question comes first and leaves a single attempt. Accepted and refused
// credentials both return false, so the result does not tell them apart.
bool ValidarUsuarioAreaClientes(const QString& Tipo) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  QString usuario = a->UsuarioVelt;
  QString password = PasswordAreaClientes(*a);
  bool preguntado = false;
  // The mark is set even with no dialog installed; without it, refused credentials would be sent
  // again forever.
  auto preguntar = [&] {
    if (Dialogo()) Dialogo()(usuario, password);
    preguntado = true;
  };
  if (usuario.isEmpty() || password.isEmpty()) {
    preguntar();
    if (usuario.isEmpty() || password.isEmpty()) return false;
  }
  const TValoresConfigurados v = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz);
  // Trailing slashes go because the service path added below begins with one.
  QString host = a->URLWebServer.trimmed();
  while (host.endsWith(QLatin1Char('/'))) host.chop(1);
  for (;;) {
    int respuesta = 0;
    try {
      // Each attempt with its own transport, waiting at most the
      // validation's time for the reply.
      auto transporte = std::make_shared<TClienteSOAP>();
      transporte->TiempoEspera = v.TiempoEsperaValidacion;
      const QString direccion = host.isEmpty() ? QString() : host + QStringLiteral("/Actualizaciones.asmx");
      respuesta = ObtenerServicioActualizaciones(false, direccion, transporte)
                      ->TieneActualizaciones(Tipo, usuario, password, 0);
    } catch (const ErrorPrograma&) {
      MensajeAviso(QStringLiteral("Error al intentar validar el Usuario"), QStringLiteral("Revise su conexión a Internet"));
      return true;
    }
    if (respuesta != 3 && respuesta != 4) return false;
    if (preguntado) {
      try {
        BorrarConfiguracionActual(a->Aplicacion, QStringLiteral("@PASSVELT"));
      } catch (const ErrorPrograma& e) {
        MensajeAviso(e.Mensaje());
      }
      MensajeAviso(QStringLiteral("Los datos de Usuario no son correctos"));
      return false;
    }
    preguntar();
  }
}

int VersionActualizador() {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a) return 0;
  const QStringList lineas = LeerLineasFichero(RutaPlataforma(CarpetaActualizador(*a) + QStringLiteral("ACTUALIZA.VZK")));
  if (lineas.isEmpty()) return 0;
  if (!lineas.first().contains(QLatin1Char('='))) return 0;
  // The value ends at the next "=", as every settings value does.
  bool ok = false;
  // A first line "VERSION=12=x" gives 12. Text that is not a number gives 0, which is below any
  // positive version required and so makes LanzarActualizador ask for the download.
  const int v = lineas.first().section(QLatin1Char('='), 1, 1).trimmed().toInt(&ok);
  return ok ? v : 0;
}

bool LanzarActualizador(int VersionProgramaActualiza, const QString& Parametro) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  const TValoresConfigurados v = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz);
  QStringList orden = ArgumentosDeOrden(v.OrdenActualizador, {QStringLiteral("parametro")}, {Parametro});
  if (orden.isEmpty()) {
    MensajeAviso(QStringLiteral("La actualización automática no está disponible"),
                 QStringLiteral("No hay programa de actualización configurado"));
    return false;
  }
  // The configured text is tested, not the split list, where the placeholder has already been
  // replaced.
  if (!v.OrdenActualizador.contains(QStringLiteral("{parametro}"))) orden.append(Parametro);
  // The download brings the updater's data files; what runs is only the
  // command configured here.
  if (!ActualizadorPresente(orden) || VersionActualizador() < VersionProgramaActualiza)
    if (Descarga()) Descarga()(QStringLiteral("ACTUALIZA"), true);
  const QString programa = orden.takeFirst();
  if (!IniciarProgramaExterno(programa, orden)) {
    MensajeAviso(QStringLiteral("No se ha podido iniciar el programa de actualización"), programa);
    return false;
  }
  return true;
}

bool ChequearActualizacion(TDatosChequearActualizacion& Datos) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a || a->NoServiciosWeb) return false;
  QString usuario;
  // One user is sent, by precedence: UsuarioGorvanti when Gorvanti is set without GorvantiVenta,
  // then a non-empty UsuarioSaaS, then UsuarioVelt.
  if (a->Gorvanti && !a->GorvantiVenta) usuario = a->UsuarioGorvanti;
  else if (!a->UsuarioSaaS.isEmpty()) usuario = a->UsuarioSaaS;
  else usuario = a->UsuarioVelt;

  DatosComprobarActualizacion r;
  try {
    DatosEntradaAcceso e;
    e.Registros = Datos.Registros;
    e.Usuario = usuario;
    e.Programa = Datos.Programa;
    e.Tipo = Datos.Empresa;
    r = ObtenerServicioUsuarios(false, QString())->ComprobarActualizacion(e);
  } catch (const ErrorPrograma&) {
    r = DatosComprobarActualizacion();
  }

  const QStringList web = r.EmpresasWeb.Valor();
  const QString& programa = a->Aplicacion;
  if (programa == QLatin1String("DUVUVU") || programa == QLatin1String("VZKEST") ||
      programa == QLatin1String("VZKREC")) {
    // The limit of 100 is the size of EmpresasenWeb. Positions are kept: a reply of "12", "x"
    // stores 12 and 0.
    for (qsizetype i = 0; i < web.size() && i < 100; ++i) {
      bool ok = false;
      const int n = web.at(i).trimmed().toInt(&ok);
      Datos.EmpresasenWeb[static_cast<size_t>(i)] = ok ? n : 0;
    }
    if (!web.isEmpty()) Datos.BDenWeb = true;
  } else if (programa == QLatin1String("DUVURO")) {
    for (qsizetype i = 0; i < web.size() && i < 100; ++i)
      if (web.at(i) == a->BDatos) Datos.BDenWeb = true;
  }

  // The web flags are already filled here, so the caller can use them even when the answer is
  // false. An installed version equal to the one available also stops the check.
  const int disponible = r.VersionDisponible;
  if (disponible == 0 || a->NoActualizar || a->VersionPrograma >= disponible) return false;
  QString descartada;
  try {
    // The dismissal belongs to one version: any value under "NOACT120" silences 120, while 121 is
    // offered again. A failed read counts as not dismissed.
    LeerConfiguracionActual(programa, QStringLiteral("NOACT") + QString::number(disponible), descartada);
  } catch (const ErrorPrograma&) {
    descartada.clear();
  }
  if (!descartada.isEmpty()) return false;

  TFormularioActualizacion f;
  f.Version = disponible;
  f.NumeroP = Datos.Programa;
  f.Execute();
  // Set only once the window has been shown; the earlier returns leave the caller's value as it
  // was.
  Datos.Mantenimiento = f.Salida;
  if (f.Salida != 1) return false;
  // For DUVURO, version 120 and program number 3 the parameter is "DUVURO120 3".
  return LanzarActualizador(r.VersionProgramaActualiza,
                            programa + QString::number(disponible) + QLatin1Char(' ') + QString::number(Datos.Programa));
}
