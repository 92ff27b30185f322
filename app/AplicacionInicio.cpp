// Start-up: folders, settings files, engine and options of the application
// object, before the login and the choice of company.

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QUuid>

#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "app/ProveedorCorreo.h"
#include "app/VentanaPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "common/TextoColor.h"
#include "data/Configuracion.h"
#include "platform/win/InformacionSistema.h"
#include "platform/win/Rutas.h"

namespace {

const QString kAsterisco = QStringLiteral("*");

int Entero(const QString& Texto) {
  bool ok = false;
  const int n = Texto.toInt(&ok);
  return ok ? n : 0;
}

// A key of the installation file, and of the program's own file.
QString Instalacion(const TAplicacion& a, const QString& clave) {
  QString valor;
  LeerConfiguracion(a.DiscoPrograma, a.RutaRaiz, QStringLiteral("INSTALL"), valor, clave);
  return valor;
}
QString ClavePrograma(const TAplicacion& a, const QString& clave) {
  QString valor;
  LeerConfiguracion(a.DiscoPrograma, a.RutaRaiz, a.Aplicacion, valor, clave);
  return valor;
}

}  // namespace

bool TAplicacion::Inicializar() {
  InicioModoYCarpetas();
  if (InicioMotor()) return true;

  // 10. Files left open in their slots.
  CerrarFicherosInicio();
  TablaFic = 0;
  AplicacionReal.clear();

  const TValoresConfigurados configurados = LeerValoresConfigurados(DiscoPrograma, RutaRaiz);
  InicioValores(configurados);
  InicioNumerosYPantalla();
  InicioConfiguracionPuesto(configurados);
  InicioServidorYMarca();
  InicioCarpetasYVersion();
  InicioConfiguracionPrograma();

  // 36.
  return false;
}

// Hosted-mode flags, the program's and the workstation's disks and roots,
// the installation flags and the hosted mode.
void TAplicacion::InicioModoYCarpetas() {
  // 1. Flags of the hosted mode and the configurable bar; the close handler.
  VersionRemota = false;
  BarraConfigurableAbierta = false;
  BarraConfigurableEjecucion = false;
  NombreBarraPanelPropietario.clear();
  if (VentanaPrincipal)
    VentanaPrincipal->InstalarCierre([this] {
      AvisarAsientosSinRespuesta();
      RegistrarSalida();
    });

  // 2. Remote desktop.
  EsTerminalServer = InformacionSistema && InformacionSistema->EsTerminalServer();

  // 3. The program's disk and root.
  LocalizarDiscoPrograma();
  BuscarRutaRaiz();
  if (RutaRaiz.isEmpty()) RutaRaiz = QStringLiteral("/VZK");

  // 4. Installation flags.
  Windows7 = Instalacion(*this, QStringLiteral("WINDOWS7")) == kAsterisco;
  EnRed = Instalacion(*this, QStringLiteral("RED")) == kAsterisco;

  // 5. The workstation's disk and root (the folder is created).
  LocalizarDiscoLocal();
  BuscarRutaRaizLocal();

  // 6. Hints.
  if (VentanaPrincipal)
    VentanaPrincipal->EstiloSugerencias(QStringLiteral("Arial"), 8, true, 0x00C8FFFE, 10000);

  // 7. Hosted mode.
  const QString marca = RutaPlataforma(DiscoPrograma + RutaRaiz + QLatin1Char('\\') + Aplicacion +
                                        QLatin1Char('\\') + Aplicacion + QStringLiteral("_CT.VZK"));
  if (QFileInfo::exists(marca) && Parametros.value(0) != QLatin1String("NOSAAS"))
    VersionRemota = true;
}

// The engine of the installation file and the local engine's set-up.
// True when the engine is not available here.
bool TAplicacion::InicioMotor() {
  // 8. Engine.
  AplicacionActiva = Aplicacion;
  TipoBD = 11;
  if (!VersionRemota) {
    switch (Entero(Instalacion(*this, QStringLiteral("TIPOBD")))) {
      case 0: case 1: TipoBD = 11; break;
      case 2: TipoBD = 12; break;
      case 3: TipoBD = 13; break;
      case 4: TipoBD = 4; break;
      default: TipoBD = 11; break;
    }
  }
  if (TipoBD == 4) {
    MensajeAviso(QStringLiteral("El tipo de base de datos 4 (TIPOBD=4) no está disponible"),
                 QStringLiteral("Revise la instalación del programa"));
    return true;
  }

  // 9. Local engine.
  if (Tag == 0 && TipoBD <= 11 && !ExisteBDE()) {
    if (!InstalarBDE()) ConfigurarBDE();
  }
  return false;
}

// The start-up values of the fields the settings fill afterwards.
void TAplicacion::InicioValores(const TValoresConfigurados& configurados) {
  // 11. Start-up values.
  FechaListado = HoraListado = LogotipoListado = UsuarioListado = SombraListado = EfectoPijama =
      false;
  OpcionesListados = QStringLiteral("000000");
  FormatoAntiguo = OpenOffice = NoActualizar = false;
  MenuoRibbon = true;
  GraficoListado.clear();
  PuestoRemoto = Tamano1024 = false;
  AnchuraPantalla = AlturaPantalla = 0;
  Idioma = 1;
  UsuarioSaaS.clear();
  PasswordSaaS.clear();
  Velt = SubiraWeb = false;
  EMailEnvioDefecto.clear();
  CopiaEmail.clear();
  CopiaAsunto.clear();
  CopiaCorreo = PDFReader = false;
  EmpresasenWeb.Limpiar();
  OtroMenu.clear();
  EmpPrograma.clear();
  DisenoBlanco = HayVZKComun = false;
  NumeroProgramas = 0;
  EsQuirvo = EsQuirvoFiles = SinBotones = Gorvanti = GorvantiVenta = false;
  Tercero = NumeroBD = PestanaActiva = 0;
  PestanaPrograma.clear();
  RutaImagenes.clear();
  UsuarioGorvanti.clear();
  NoVerPoblacion = NoVerProvincia = NoVerNIF = false;
  VideosCortos.Limpiar();
  for (int i = 1; i <= 7; ++i) VideosCortos[i] = configurados.Videos[i - 1];
  VideosCortos[11] = configurados.Videos[7];
  VideosCortos[12] = VideosCortos[11];
  VideosCortos[17] = VideosCortos[7];
  NumeroUsuario = -1;
  UsuarioDeConfiguracion = false;
  NombreUsuario.clear();
  NoHacerCopias = false;
  MargenInformes = OpcionesMenu = 0;
  ColorEntrada = ColorGridActivo = ColorGridNoActivo = 1;
  EmpresaEST = TipoEST = TipoCorreoSMTP = PuertoSMTP = 0;
  ServidorSMTP.clear();
  UsuarioSMTP.clear();
  OrigenSMTP.clear();
  PasswordSMTP.clear();
  AutentificadaSMTP = SeguroSSLSMTP = LoginSMTPSinCifrar = LoginFTPSinCifrar = false;
  ServerBDEstruc = configurados.ServerBDEstruc;
  UsuarioBDEstruc = configurados.UsuarioBDEstruc;
  PasswordBDEstruc = configurados.PasswordBDEstruc;
  URLWebServer = configurados.URLWebServer;
  EnvioOutlook = OutlookAutoenvio = NoServiciosWeb = false;
  NumeroBotonesGraficos = 362;
  IPDescargas = configurados.IPDescargas;
  IpFtp = configurados.IpFtp;
  PassFTP = configurados.PassFTP;
  UserFTP = configurados.UserFTP;
  UrlServicioEstructuraFicheros = configurados.UrlServicioEstructuraFicheros;
  UrlServicioEstructuraUtiles = configurados.UrlServicioEstructuraUtiles;
  IMatricial.clear();
  IGrafica.clear();
  IListados.clear();
  IMatricialIndice = IGraficaIndice = IListadosIndice = IImpPDFIndice = -1;
  MensajeProceso.clear();
  NumeroAplicacion = NumeroAplicacion921 = 0;
  ServidorPropio = configurados.ServidorPropio;
  PPropio = configurados.PPropio;
}

// Program numbers, option tables, the screen and the programs installed.
void TAplicacion::InicioNumerosYPantalla() {
  // 12. Program numbers.
  static const QHash<QString, int> internos = {
      {QStringLiteral("DUVUVU"), 1}, {QStringLiteral("DUVURO"), 2}, {QStringLiteral("VZKCUE"), 2},
      {QStringLiteral("VZKSOD"), 2}, {QStringLiteral("VZKIMP"), 3}, {QStringLiteral("VZKGES"), 4},
      {QStringLiteral("VZKEST"), 5}, {QStringLiteral("VZKREC"), 6}, {QStringLiteral("DEVADA"), 7},
      {QStringLiteral("VEROVA"), 11}, {QStringLiteral("VZKINT"), 150}};
  NumeroAplicacion = internos.value(Aplicacion, 0);
  if (NumeroAplicacion == 2) NumeroAplicacion921 = 8;
  if (NumeroAplicacion921 == 0) NumeroAplicacion921 = NumeroProgramaCodigo(Aplicacion);

  // 13. Option tables.
  MaxOpciones = 100;
  MaxOpcionesDetalle = 24;

  // 14. Screen.
  const int anchura = InformacionSistema ? InformacionSistema->AnchuraPantalla() : 0;
  const int altura = InformacionSistema ? InformacionSistema->AlturaPantalla() : 0;
  if (anchura < 1024)
    MensajeAviso(QStringLiteral("El programa no trabaja correctamente con resoluciones de pantalla"),
                 QStringLiteral("inferiores a 1024 puntos"));
  else
    Tamano1024 = true;
  AnchuraPantalla = anchura;
  AlturaPantalla = altura;

  // 15. Main program folders present.
  for (const char* carpeta : {"DUVUVU", "DUVURO", "VZKIMP", "VZKGES", "VZKEST", "VZKSOD", "VZKREC",
                              "VZKCUE"}) {
    if (QFileInfo(RutaPlataforma(DiscoPrograma + RutaRaiz + QLatin1Char('\\') +
                                 QLatin1String(carpeta)))
            .isDir())
      ++NumeroProgramas;
  }

  // 16. Ribbon or classic menu.
  if (ClavePrograma(*this, QStringLiteral("NORIBBON")) == kAsterisco || AnchuraPantalla < 1280 ||
      AlturaPantalla < 768)
    MenuoRibbon = false;
}

// The workstation's settings and what follows from them: user, colours,
// mail, printers and listing options.
void TAplicacion::InicioConfiguracionPuesto(const TValoresConfigurados& configurados) {
  // 17. Workstation settings, in file order; the last line of a key wins.
  QString usuarioFijo;
  bool formatoColor = false;
  bool usuarioEntrada = false;
  const QStringList puesto = LeerFicheroConfiguracion(DiscoLocal, RutaRaizLocal,
                                                      QStringLiteral("CONFIG"), QString(), QString());
  const QString claveNoActualizar = QStringLiteral("NOACTUALIZAR") + Aplicacion;
  for (const QString& linea : puesto) {
    const QString clave = ClaveLinea(linea);
    const QString valor = ValorLinea(linea);
    if (clave == QLatin1String("USUARIOENTRADA")) {
      NumeroUsuario = Entero(valor);
      usuarioEntrada = true;
    } else if (clave == QLatin1String("USUARIOFIJO")) {
      usuarioFijo = valor;
    } else if (clave == QLatin1String("MARGEN")) {
      MargenInformes = Entero(valor) / 10;
    } else if (clave == QLatin1String("IMATRICIAL")) {
      IMatricial = valor;
    } else if (clave == QLatin1String("IGRAFICA")) {
      IGrafica = valor;
    } else if (clave == QLatin1String("ILISTADOS")) {
      IListados = valor;
    } else if (clave == QLatin1String("SERVIDORCORREO")) {
      TipoCorreoSMTP = Entero(valor);
    } else if (clave == QLatin1String("SERVIDORSMTP")) {
      ServidorSMTP = valor;
    } else if (clave == QLatin1String("PUERTOSMTP")) {
      PuertoSMTP = Entero(valor);
    } else if (clave == QLatin1String("USUARIOSMTP")) {
      UsuarioSMTP = valor;
    } else if (clave == QLatin1String("ORIGENSMTP")) {
      OrigenSMTP = valor;
    } else if (clave == QLatin1String("AUTENTIFICACIONSMTP")) {
      AutentificadaSMTP = valor == kAsterisco;
    } else if (clave == QLatin1String("ENCRIPTACIONSSL")) {
      SeguroSSLSMTP = valor == kAsterisco;
    } else if (clave == QLatin1String("SMTPSINCIFRAR")) {
      LoginSMTPSinCifrar = valor == kAsterisco;
    } else if (clave == QLatin1String("FTPSINCIFRAR")) {
      LoginFTPSinCifrar = valor == kAsterisco;
    } else if (clave == QLatin1String("PASSWORDSMTP")) {
      PasswordSMTP = valor;
    } else if (clave == QLatin1String("IDIOMA")) {
      Idioma = Entero(valor);
    } else if (clave == QLatin1String("OPCIONESLISTADOS")) {
      OpcionesListados = valor;
    } else if (clave == QLatin1String("FORMATOCOLOR")) {
      formatoColor = true;
    } else if (clave == QLatin1String("COLORENTRADA")) {
      TextoAColor(valor, ColorEntrada);
    } else if (clave == QLatin1String("COLORGRIDACTIVO")) {
      TextoAColor(valor, ColorGridActivo);
    } else if (clave == QLatin1String("COLORGRIDNOACTIVO")) {
      TextoAColor(valor, ColorGridNoActivo);
    } else if (clave == QLatin1String("OPENOFFICE")) {
      OpenOffice = true;
    } else if (clave == claveNoActualizar) {
      NoActualizar = true;
    } else if (clave == QLatin1String("URLREMOTO")) {
      ServerBDEstruc = valor;
    } else if (clave == QLatin1String("URLWEBSERVER")) {
      URLWebServer = valor;
    } else if (clave == QLatin1String("ENVIO_OUTLOOK")) {
      EnvioOutlook = valor == kAsterisco;
    } else if (clave == QLatin1String("OUTLOOK_AUTOENVIO")) {
      OutlookAutoenvio = valor == kAsterisco;
    } else if (clave == QLatin1String("NOSW")) {
      NoServiciosWeb = valor == kAsterisco;
    } else if (clave == QLatin1String("PDFREADER")) {
      PDFReader = valor == kAsterisco;
    }
  }
  // The entry user is for this start only; a workstation file that cannot
  // be rewritten is told (the key then stays for the next start) and the
  // start goes on.
  if (usuarioEntrada) {
    try {
      BorrarConfiguracion(DiscoLocal, RutaRaizLocal, QStringLiteral("CONFIG"),
                          QStringLiteral("USUARIOENTRADA"));
    } catch (const ErrorFichero& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  FormatoAntiguo = formatoColor;

  // 18. Fixed user (1000 is the administrator).
  if (NumeroUsuario == -1) {
    const int fijo = Entero(usuarioFijo);
    if (fijo != 0) NumeroUsuario = fijo == 1000 ? 0 : fijo;
  }
  UsuarioDeConfiguracion = NumeroUsuario != -1;

  // 19. Colours.
  if (!FormatoAntiguo) {
    ColorEntrada = 0x00FFFFFF;
    ColorGridActivo = 0x00B1E1FD;
    ColorGridNoActivo = 0x00FFFFFF;
  } else {
    if (ColorEntrada == 1) ColorEntrada = 0x00E5F1FF;
    if (ColorGridActivo == 1) ColorGridActivo = 0x00B1E1FD;
    if (ColorGridNoActivo == 1) ColorGridNoActivo = 0x00B0DBD1;
  }

  // 20. Mail provider presets.
  AplicarProveedorCorreo(*this, configurados);

  // 21. Defaults of what was left empty.
  if (PuertoSMTP == 0) PuertoSMTP = 25;
  if (Idioma == 0) Idioma = 1;
  if (IListados.isEmpty()) IListados = IGrafica;

  // 22. Printers by position (the last equal name wins).
  const QStringList impresoras = InformacionSistema ? InformacionSistema->Impresoras() : QStringList();
  for (int i = 0; i < impresoras.size(); ++i) {
    if (impresoras[i] == IMatricial) IMatricialIndice = i;
    if (impresoras[i] == IGrafica) IGraficaIndice = i;
    if (impresoras[i] == IListados) IListadosIndice = i;
  }

  // 23. Listing flags: six digits, a "9" per flag on.
  {
    const int numero = Entero(OpcionesListados);
    OpcionesListados = Izquierda(QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0')), 6);
    bool* flags[6] = {&FechaListado, &HoraListado,     &LogotipoListado,
                      &SombraListado, &UsuarioListado, &EfectoPijama};
    for (int i = 0; i < 6; ++i) *flags[i] = OpcionesListados.at(i) == QLatin1Char('9');
  }

  // 24. Listings logo.
  if (LogotipoListado) {
    const QString jpg = RutaPlataforma(DiscoLocal + RutaRaizLocal + QStringLiteral("\\LOGO.JPG"));
    const QString bmp = RutaPlataforma(DiscoLocal + RutaRaizLocal + QStringLiteral("\\LOGO.BMP"));
    if (QFileInfo::exists(jpg))
      GraficoListado = jpg;
    else if (QFileInfo::exists(bmp))
      GraficoListado = bmp;
  }
}

// The data disk and the database server, the brand, the installation kind
// and the mail copies.
void TAplicacion::InicioServidorYMarca() {
  // 25. Data disk and database server.
  DiscoDatos = DiscoPrograma;
  ServidorClientServer.clear();
  InstanciaClientServer.clear();
  UsuarioClientServer.clear();
  PasswordClientServer.clear();
  CarpetaInterbase.clear();
  CarpetaParadox.clear();
  TipoServidor = 0;
  if (!VersionRemota && Instalacion(*this, QStringLiteral("IBASE")) == kAsterisco) {
    ServidorClientServer = Instalacion(*this, QStringLiteral("SERVIDOR"));
    InstanciaClientServer = Instalacion(*this, QStringLiteral("INSTANCIA"));
    UsuarioClientServer = Instalacion(*this, QStringLiteral("USUARIOBD"));
    PasswordClientServer = Instalacion(*this, QStringLiteral("PASSWORDBD"));
    CarpetaInterbase = Instalacion(*this, QStringLiteral("CARPETASERVIDOR"));
    CarpetaParadox = Instalacion(*this, QStringLiteral("CARPETAPARADOX"));
    const int tipo = Entero(Instalacion(*this, QStringLiteral("TIPOBD")));
    if (tipo == 0 || tipo == 1) TipoBD = 12;
    // The server's share is a mounted folder (see RutaPlataforma).
    if (TipoBD != 3 && TipoBD != 13 && !ServidorClientServer.isEmpty())
      DiscoDatos = RutaPlataforma(QStringLiteral("\\\\") + ServidorClientServer +
                                  QLatin1Char('\\') + CarpetaParadox);
    TipoServidor = Entero(Instalacion(*this, QStringLiteral("TIPOSERVIDOR")));
  }

  // 26. Brand by root folder.
  if (RutaRaiz.contains(QLatin1String("VELT"))) {
    Velt = true;
  } else if (RutaRaiz.contains(QLatin1String("GORVANTI"))) {
    Gorvanti = true;
    GorvantiVenta = true;
  }

  // 27. Installation kind.
  EmpresaEST = Entero(Instalacion(*this, QStringLiteral("EMPRESAEST")));
  TipoEST = Entero(Instalacion(*this, QStringLiteral("TIPOEST")));
  ProgramaWeb = Entero(Instalacion(*this, QStringLiteral("TIPOINSTALACION")));
  if (ProgramaWeb == 2 || ProgramaWeb == 4) Gorvanti = true;
  if (ProgramaWeb >= 21 && ProgramaWeb <= 29) Tercero = ProgramaWeb;
  DisenoBlanco = Instalacion(*this, QStringLiteral("DISENOBLANCO")) == kAsterisco;

  // 28. Mail copies, per user when there is one.
  {
    const QString prefijo = NumeroUsuario == -1
                                ? Aplicacion
                                : Aplicacion + QLatin1Char('_') + QString::number(NumeroUsuario);
    if (Instalacion(*this, prefijo + QStringLiteral("_COPIACORREO")) == kAsterisco) {
      CopiaEmail = Instalacion(*this, prefijo + QStringLiteral("_COPIAEMAIL"));
      CopiaAsunto = Instalacion(*this, prefijo + QStringLiteral("_COPIAASUNTO"));
      CopiaCorreo = !CopiaEmail.isEmpty();
    }
  }
}

// The customer code, the temporary and document folders, the installed
// version and the working tables' connection.
void TAplicacion::InicioCarpetasYVersion() {
  const bool esCfg = Aplicacion == QLatin1String("VZKCFG");
  const bool esZidudu = Aplicacion == QLatin1String("ZIDUDU");
  const bool esSof = Aplicacion == QLatin1String("VZKSOF");

  // 29. Customer code of the second brand.
  if (Tag == 0 && !esCfg && !esZidudu) UsuarioVelt = ClavePrograma(*this, QStringLiteral("USUVELT"));

  // 30. Temporary and document folders.
  if (esCfg) {
    RutaTemporales = RutaPlataforma(DiscoLocal + RutaRaizLocal);
    RutaTemporalesC = RutaPlataforma(DiscoLocal + RutaRaiz);
  } else {
    RutaTemporales = RutaPlataforma(DiscoLocal + RutaRaizLocal + QLatin1Char('\\') + Aplicacion +
                                    QStringLiteral("\\TEMP"));
    RutaTemporalesC = RutaPlataforma(DiscoLocal + RutaRaiz + QLatin1Char('\\') + Aplicacion +
                                     QStringLiteral("\\TEMP\\"));
  }
  {
    const QString carpeta =
        RutaPlataforma(DiscoLocal + RutaRaizLocal + QLatin1Char('\\') + Aplicacion);
    if (!CrearCarpeta(carpeta))
      throw ErrorFichero(QStringLiteral("No se puede crear la carpeta ") + carpeta);
  }
  if (!esCfg && !esZidudu && !esSof) {
    RutaGesDocumental = RutaPlataforma(DiscoDatos + RutaRaiz + QLatin1Char('\\') + Aplicacion +
                                       QStringLiteral("\\GESDOC\\"));
    if (!CrearCarpeta(RutaGesDocumental))
      throw ErrorFichero(QStringLiteral("No se puede crear la carpeta ") + RutaGesDocumental);
  }

  // 31. Installed version and the connection of the SQLite working tables.
  VersionPrograma = NumeroVersion(DiscoPrograma, RutaRaiz, Aplicacion);
  if (TipoBD > 10) {
    FicherosTemporalesSqlIte.append(0);
    if (ConexionTemporales.isEmpty()) {
      ConexionTemporales = QStringLiteral("TEMPORALES_") +
                           QUuid::createUuid().toString(QUuid::WithoutBraces);
      QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConexionTemporales);
    }
  }
}

// The program's own settings, the professional line's customer code and
// the marking of the databases after an update.
void TAplicacion::InicioConfiguracionPrograma() {
  const bool esCfg = Aplicacion == QLatin1String("VZKCFG");
  const bool esZidudu = Aplicacion == QLatin1String("ZIDUDU");
  const bool esSof = Aplicacion == QLatin1String("VZKSOF");

  // 32. Program settings.
  Version = 1;
  if (Tag == 0 || esCfg) {
    const QStringList lineas =
        LeerFicheroConfiguracion(DiscoPrograma, RutaRaiz, Aplicacion, QString(), QString());
    for (const QString& linea : lineas) {
      const QString clave = ClaveLinea(linea);
      if (clave == QLatin1String("VERSION")) {
        Version = Entero(ValorLinea(linea));
      } else if (clave == QLatin1String("QUIRVO")) {
        EsQuirvo = true;
        EsQuirvoFiles = true;
      } else if (clave == QLatin1String("QUIRVOFILES")) {
        EsQuirvoFiles = true;
      } else if (clave == QLatin1String("NOBOTONES")) {
        SinBotones = true;
      }
    }
  }

  // 33. The operating-system check has no case on this platform.

  // 34. Customer code of the professional line.
  if (Gorvanti && !GorvantiVenta && !VersionRemota && !esCfg && Tag != 1)
    UsuarioGorvanti = Instalacion(*this, QStringLiteral("USUARIOWEB"));

  // 35. Marking the companies' databases after an update.
  if (!esSof && !esZidudu) {
    MensajeProceso = QStringLiteral("Marcando bases de datos como actualizables");
    if (Tag == 0 && !VersionRemota) MarcarBasesDatos();
  }
}

void TAplicacion::MarcarBasesDatos() {
  QString linea;
  LeerVersion(DiscoPrograma, RutaRaiz, Aplicacion, linea);
  const QStringList items = linea.split(QLatin1Char(','));
  if (items.value(3) != kAsterisco) return;

  const QStringList entradas =
      LeerFicheroConfiguracion(DiscoPrograma, RutaRaiz, Aplicacion, QString(), QStringLiteral("@BD"));
  QStringList claves, valores;
  const QChar separador(0x00FF);
  for (const QString& entrada : entradas) {
    const int igual = entrada.indexOf(QLatin1Char('='));
    const QString clave = igual < 0 ? entrada : entrada.left(igual);
    // Readers see only the first line of a key; a damaged line (not
    // UTF-8, or holding a NUL) is left as it is.
    if (claves.contains(clave) || entrada.contains(QChar(0xFFFD)) || entrada.contains(QChar(0))) continue;
    // The whole value: registry entries hold no second "=".
    const QStringList campos =
        (igual < 0 ? QString() : entrada.mid(igual + 1)).split(separador);
    QStringList nuevos;
    for (int i = 0; i < 12; ++i) nuevos.append(i == 9 ? kAsterisco : campos.value(i));
    claves.append(clave);
    valores.append(nuevos.join(separador));
  }
  // Every entry marked in its place in one rewrite: a rewrite that fails
  // leaves the registry whole (a delete followed by a failed append would
  // lose every company), and the version keeps its mark for the next start.
  GrabarClavesConfiguracion(DiscoPrograma, RutaRaiz, Aplicacion, false, valores, claves);
  GrabarVersion(DiscoPrograma, RutaRaiz, Aplicacion,
                items.value(0) + QLatin1Char(',') + items.value(1) + QLatin1Char(',') +
                    items.value(2) + QLatin1Char(','));
}

void TAplicacion::CerrarFicherosInicio() {
  // The numbers first: closing a file frees its slot.
  QList<int> abiertos;
  for (int i = 1; i <= TablaFic && i <= IndiceFic.Ultimo(); ++i)
    if (IndiceFic[i] > 0) abiertos.append(IndiceFic[i]);
  for (const int fichero : abiertos) CerrarFichero(fichero);
}
