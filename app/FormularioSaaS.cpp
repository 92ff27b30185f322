#include "app/FormularioSaaS.h"

#include "app/Aplicacion.h"
#include "app/ChequeoActualizacion.h"
#include "app/ServicioUsuarios.h"
#include "app/ValoresConfigurados.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/ClavesUsuario.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"

namespace {
TFabricaVentanaSaaS& Fabrica() {
  static TFabricaVentanaSaaS f;
  return f;
}
constexpr int kMaxMenus = 500;
}  // namespace

void EstablecerVentanaSaaS(TFabricaVentanaSaaS F) { Fabrica() = std::move(F); }

int NumeroProgramaSaaS(const QString& Aplicacion) {
  static const QList<QPair<QString, int>> tabla = {
      {"DUVUVU", 1}, {"DUVURO", 2}, {"VZKIMP", 3}, {"VZKGES", 4},  {"VZKEST", 5},
      {"VZKREC", 6}, {"DEVADA", 7}, {"VEROVA", 11}, {"VZKINT", 150}};
  for (const auto& [codigo, numero] : tabla)
    if (codigo == Aplicacion) return numero;
  return 0;
}

bool CodigoLecturaSaaS(const QString& Codigo) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a || Codigo.isEmpty()) return false;
  const QString hash = LeerValoresConfigurados(a->DiscoPrograma, a->RutaRaiz).CodigoLecturaSaaS.trimmed();
  if (hash.isEmpty()) return false;
  return ComprobarHashClave(QString::fromLatin1(QByteArray::fromHex(hash.toLatin1())), Codigo);
}

TFormularioSaaS::TFormularioSaaS() = default;
TFormularioSaaS::~TFormularioSaaS() = default;

void TFormularioSaaS::Disposicion(bool ConBD) {
  CampoBDVisible = ConBD;
  AltoVentana = ConBD ? 163 : 141;
}

void TFormularioSaaS::CerrarVentana() {
  Cerrado = true;
  if (ventana) ventana->Cerrar();
}

bool TFormularioSaaS::Execute() {
  NumeroPrograma = NumeroProgramaSaaS(Aplicacion);
  ficheroBD.reset(CrearTablaMemoria(QStringLiteral("BDSaaS"), QStringLiteral("S3_COD*,S50_NOM")));
  ficheroBD->Open();
  CampoUsuario = Usuario;
  CampoPassword = Password;
  Guardar = GuardarPs ? QStringLiteral("*") : QString();
  Valido = 0;
  Cerrado = false;
  CampoBD.clear();
  Disposicion(false);
  CargarBasesdeDatos();
  if (NoVentana) {
    ComprobarAcceso();
  } else {
    ventana = Fabrica() ? Fabrica()(*this) : nullptr;
    // With no window the login cannot be made: refused.
    if (ventana) ventana->Mostrar();
  }
  ventana.reset();
  ficheroBD.reset();
  return false;
}

void TFormularioSaaS::CargarBasesdeDatos() {
  if (CampoUsuario.isEmpty() || CampoPassword.isEmpty()) return;
  if (CampoUsuario.startsWith(QLatin1Char('W'))) {
    CampoBD.clear();
    Disposicion(false);
    if (ventana) ventana->Actualizar();
    return;
  }
  TAplicacion* a = ObtenerAplicacion();
  const bool aviso = !NoMensaje;
  if (aviso && a) a->ProcesarLabelSplash(1, QStringLiteral("Leyendo datos del usuario .........."));
  DatosBasesdeDatos r;
  try {
    r = ObtenerServicioUsuarios(false, QString())->CodigoBasesdeDatos(CampoUsuario, CampoPassword, NumeroPrograma);
  } catch (const ErrorPrograma&) {
    // A failure counts as no database.
    r = DatosBasesdeDatos();
  }
  if (aviso && a) a->ProcesarLabelSplash(1, QString());
  Usuario = CampoUsuario;
  Password = CampoPassword;
  const QStringList codigos = r.Codigos.Valor(), nombres = r.Nombres.Valor();
  const int n = r.NumeroBD;
  if (n == 0) {
    MensajeAviso(QStringLiteral("Datos de Usuario incorrectos"), QStringLiteral("Contacte con su proveedor"));
  } else if (n == 1) {
    CampoBD = codigos.value(0);
    Disposicion(false);
    if (a && a->Aplicacion == QLatin1String("VZKINT")) NoVentana = true;
  } else if (ficheroBD) {
    ficheroBD->EmptyDataSet();
    for (int i = 0; i < n && i < codigos.size(); ++i) {
      InsertarRegistroConsulta(ficheroBD.get(), codigos.at(i));
      ModificarCampos(ficheroBD.get(), codigos.at(i), QStringLiteral("NOM"), nombres.value(i));
    }
    Disposicion(true);
    // The preselection applies to the first fill only.
    if (!BDatos.isEmpty()) {
      CampoBD = BDatos;
      BDatos.clear();
    } else {
      CampoBD.clear();
    }
  }
  if (aviso) CerrarMensajeProceso();
  if (ventana) ventana->Actualizar();
}

void TFormularioSaaS::ComprobarAcceso() {
  Cerrado = false;
  const bool usuarioW = CampoUsuario.startsWith(QLatin1Char('W'));
  if (!usuarioW && CampoBD.isEmpty()) {
    MensajeAviso(CampoBDVisible ? QStringLiteral("Debe indicar el nombre de la base de datos a la que se desea acceder")
                                : QStringLiteral("El usuario no tiene acceso a ninguna base de datos"));
    return;
  }
  DatosEntradaAcceso e;
  e.BaseDatos = CampoBD;
  e.Password = CampoPassword;
  e.Programa = NumeroPrograma;
  e.Usuario = CampoUsuario;
  DatosSalidaAcceso r;
  try {
    r = ObtenerServicioUsuarios(false, QString())->ControlDeAcceso(e);
  } catch (const ErrorServicioWeb& x) {
    r = DatosSalidaAcceso();
    Valido = 0;
    MensajeAviso(QStringLiteral("Error al acceder al sistema de autentificación"),
                 x.Clase() + QStringLiteral(" Mensaje de error : ") + x.Mensaje());
  } catch (const ErrorPrograma& x) {
    r = DatosSalidaAcceso();
    Valido = 0;
    MensajeAviso(QStringLiteral("Error al acceder al sistema de autentificación"),
                 QStringLiteral("ErrorPrograma Mensaje de error : ") + x.Mensaje());
  }
  Usuario = CampoUsuario;
  Password = CampoPassword;
  GuardarPs = Guardar == QLatin1String("*");
  const QString denegado = QStringLiteral("No se permite la entrada en el programa");
  TAplicacion* a = ObtenerAplicacion();
  switch (r.Resultado.Valor()) {
    case 1:
      MensajeAviso(QStringLiteral("Usuario incorrecto"), denegado);
      Valido = 0;
      break;
    case 2:
      MensajeAviso(QStringLiteral("La contraseña es incorrecta"), denegado);
      Valido = 0;
      break;
    case 3:
      MensajeAviso(QStringLiteral("El servicio no está disponible"), QStringLiteral("Contacte con su proveedor"));
      Valido = 0;
      if (a && CodigoLecturaSaaS(a->PasswordSaaS)) {
        MensajeAviso(QStringLiteral("Por password, se podrá acceder en modo lectura"));
        Valido = 2;
      }
      break;
    case 4: {
      if (!NoVentana) {
        const bool conNIF = CampoUsuario.startsWith(QLatin1Char('X')) || CampoUsuario.startsWith(QLatin1Char('Y'));
        MensajeAviso(r.Nombre.Valor(), conNIF ? r.NIF.Valor() : QString());
      }
      Valido = 1;
      break;
    }
    case 6:
      MensajeAviso(QStringLiteral("El usuario no tiene acceso a la base de datos"), denegado);
      Valido = 0;
      break;
    case 7:
      MensajeAviso(QStringLiteral("El usuario no tiene autorizado el acceso en este momento"));
      Valido = 0;
      break;
    default:
      break;
  }
  // The outputs, whatever the verdict.
  Nombre = r.Nombre;
  NIF = r.NIF;
  Direccion = r.Direccion;
  Postal = r.Postal;
  Poblacion = r.Poblacion;
  Provincia = r.Provincia;
  if (!r.Usuario.Valor().isEmpty()) UsuarioPr = r.UsuarioBBDD;
  BDatos = r.BDatos;
  Servidor = r.Servidor;
  UserBD = r.UsuarioSQL;
  PasswordBD = r.PasswordSQL;
  const QList<int>& menus = r.Menus.Valor();
  NumeroMenus = static_cast<int>(menus.size());
  Menus = menus.mid(0, kMaxMenus);

  const int disponible = r.VersionDisponible;
  if (disponible != 0 && Valido == 1 && !NoVentana && a && a->VersionPrograma < disponible &&
      Confirmar(QStringLiteral("Existe una nueva versión del programa"), QStringLiteral("Confirme si desea actualizar"),
                true)) {
    if (LanzarActualizador(r.VersionProgramaActualiza, a->Aplicacion)) Valido = 3;
  }
  CerrarVentana();
}

TRespuestaSaaS EjecutarFormularioSaaS(const TPeticionSaaS& Peticion) {
  TFormularioSaaS f;
  f.Aplicacion = Peticion.Aplicacion;
  f.Usuario = Peticion.Usuario;
  f.Password = Peticion.Password;
  f.BDatos = Peticion.BDatos;
  f.GuardarPs = Peticion.GuardarPs;
  f.NoVentana = Peticion.NoVentana;
  f.NoMensaje = Peticion.NoMensaje;
  f.Execute();
  return static_cast<const TRespuestaSaaS&>(f);
}
