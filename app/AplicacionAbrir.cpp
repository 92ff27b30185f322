// Opening a company: its record in the company registry, the connection,
// the company password, the catalogues and the table check, the menus and
// bars, the access log and the entry-date file, in that order.

#include <QFileInfo>
#include <QVariant>

#include "app/Aplicacion.h"
#include "app/AperturaEmpresaLocal.h"
#include "app/CodigoEmpresa.h"
#include "app/MenuAcceso.h"
#include "app/VentanaPrincipal.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "data/ClaveEmpresa.h"
#include "data/Configuracion.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Tablas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/DialectoBD.h"
#include "platform/db/TablaSQL.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"

namespace {

const QChar Sep(0x00FF);

QVariant Campo(int Fichero, const char* Nombre) {
  QVariant v;
  LeerCampo(Fichero, QString::fromLatin1(Nombre), v);
  return v;
}

// Currency code of the registry: 1 pesetas, 0 and 2 euros, a text that is
// no number euros, any other number leaves it as it is.
void AplicarMoneda(const QVariant& Valor, TMoneda& Moneda) {
  bool ok = false;
  const int mon = Valor.toString().trimmed().toInt(&ok);
  if (!ok || mon == 0 || mon == 2)
    Moneda = MoEuros;
  else if (mon == 1)
    Moneda = MoPesetas;
}

// The program's files opened in advance in hosted mode: progress, splash
// line 2 and the files.
struct TGrupoCalentamiento {
  int Progreso;
  const char* Texto;
  QList<int> Ficheros;
};

QList<TGrupoCalentamiento> Calentamiento(const QString& Programa) {
  if (Programa == QLatin1String("DUVURO"))
    return {{82, "Fichero nº 911. Ejercicios contables", {911, 4}},
            {84, "Fichero nº 912. Series de asientos", {912, 25}},
            {86, "Fichero nº 919. Facturas emitidas", {919, 80}},
            {88, "Fichero nº 920. Facturas recibidas", {920, 415}},
            {90, "Fichero nº 921. Plan de cuentas", {6, 7}},
            {92, "Fichero nº 922. Pagos fraccionados", {20, 11}},
            {94, "Fichero nº 923. Declaraciones informativas", {78, 12}},
            {96, "Fichero nº 924. Listados e informes", {13}}};
  if (Programa == QLatin1String("DUVUVU"))
    return {{82, "Fichero nº 904. Datos sistema Contrat@", {904, 9}},
            {84, "Fichero nº 905. Datos sistema Delta", {905, 10}},
            {86, "Fichero nº 909. Datos cotización", {909, 13}},
            {88, "Fichero nº 911. Datos sistema RED", {911, 23}},
            {90, "Fichero nº 912. Datos sistema Cret@", {912, 25}},
            {92, "Fichero nº 914. Datos empresas", {914, 18}},
            {94, "Fichero nº 920. Datos trabajadores", {920, 19}},
            {96, "Fichero nº 922. Datos configuración", {922}}};
  if (Programa == QLatin1String("VZKEST"))
    return {{82, "Fichero nº 912. Clientes", {912, 2}},
            {84, "Fichero nº 914. Proveedores", {914, 3}},
            {86, "Fichero nº 918. Cargando tabla de módulos anuales", {918, 6}},
            {88, "Fichero nº 919. Facturas recibidas", {919, 9}},
            {90, "Fichero nº 920. Facturas emitidas", {920, 10}},
            {92, "Fichero nº 921. Pagos fraccionados", {11, 12}},
            {94, "Fichero nº 922. Declaraciones informativas", {27}},
            {96, "Fichero nº 923. Listados e informes", {40}}};
  if (Programa == QLatin1String("VZKIMP"))
    return {{82, "Fichero nº 914. Empresas", {914}},
            {84, "Fichero nº 918. Cargando tabla de actividades", {918}},
            {86, "Fichero nº 920. Pagos fraccionados", {920}},
            {88, "Fichero nº 919. Declaraciones informativas", {1}},
            {90, nullptr, {}},
            {92, nullptr, {}},
            {94, nullptr, {}},
            {96, nullptr, {}}};
  if (Programa == QLatin1String("VZKREC")) {
    QList<TGrupoCalentamiento> g;
    for (int p = 82; p <= 96; p += 2) g.append({p, nullptr, {}});
    return g;
  }
  return {};
}

}  // namespace

bool TAplicacion::Abrir(bool SoloAbrir) {
  const QString DD = DiscoDatos;
  ContrasenaRechazada = false;
  if (AbrirConexionPropia()) return true;
  // The hosted login may have named the company.
  const QString bd = BDatos;
  AbrirMarcaYMenu();
  if (OnCambioEmpresa) OnCambioEmpresa();
  AbrirCerrarAnterior();
  // A company file made by this opening takes its name only when the
  // opening got through; a failure removes it, so that no company file
  // without its tables is left.
  try {
    const TAperturaEmpresaLocal apertura;
    if (AbrirEmpresa(bd, SoloAbrir)) {
      if (EsMotorBD(TipoBD, mbLocal) && !RutaDatos.isEmpty()) DescartarConexionLocalNueva(RutaDatos);
      return true;
    }
    AbrirComunYTitulo(DD, bd);
    if (!SoloAbrir) AbrirCompleta();
    if (EsMotorBD(TipoBD, mbLocal) && !RutaDatos.isEmpty()) ConfirmarConexionLocalNueva(RutaDatos);
  } catch (...) {
    if (EsMotorBD(TipoBD, mbLocal) && !RutaDatos.isEmpty()) DescartarConexionLocalNueva(RutaDatos);
    throw;
  }
  AbrirRegistroAcceso(bd, SoloAbrir);
  // The entries left unknown by this workstation's last session on the
  // company are settled now, or kept for the next posting.
  AbrirAsientosSinRespuesta(FicheroAsientosSinRespuesta());
  // 25. Hosted: the program's files opened in advance.
  if (VersionRemota) AbrirCalentamiento();
  return false;
}

// Hosted mode or the company's own install file; true: the opening stops.
bool TAplicacion::AbrirConexionPropia() {
  const QString DD = DiscoDatos;
  const QString RR = RutaRaiz;
  const QString APP = Aplicacion;
  const QString BD = BDatos;
  // 1-2. Hosted mode or the company's own install file.
  if (VersionRemota) {
    ProcesarLabelSplash(1, QStringLiteral("Estableciendo conexión Cloud ........"));
    Procesar(false, 5);
  }
  if (VersionRemota || QFileInfo::exists(RutaPlataforma(DD + RR + QStringLiteral("\\") + APP +
                                                        QStringLiteral("\\DATOS\\INSTALL") + BD +
                                                        QStringLiteral(".VZK")))) {
    if (ConectarSaaS()) {
      MensajeProceso.clear();
      return true;
    }
    if (VentanaPrincipal) {
      if (MenuoRibbon) VentanaPrincipal->MostrarRibbon(false);
      if (MenuoRibbon) VentanaPrincipal->MostrarBotones(true);
      VentanaPrincipal->AsignarBotones(QString());
    }
  }
  return false;
}

// The brand, and a new button list and menu.
void TAplicacion::AbrirMarcaYMenu() {
  // 3. Brand.
  if (Velt)
    EmpPrograma = VersionRemota ? QStringLiteral("SAAS") : QStringLiteral("VELT");
  else if (GorvantiVenta)
    EmpPrograma = QStringLiteral("TERCERO");
  else if (Gorvanti)
    EmpPrograma = QStringLiteral("GORVANTI");
  else
    EmpPrograma = VersionRemota ? QStringLiteral("VZKDIS") : QStringLiteral("VZK");

  // 4. A new button list and a new menu.
  ListadeBotones.clear();
  NuevoMenuAcceso(*this);
}

// What the previous company left open.
void TAplicacion::AbrirCerrarAnterior() {
  // 5. The previous company's connections and files; its entries still
  // unknown named, kept in its own file for its next opening.
  if (YaAbierta) {
    AvisarAsientosSinRespuesta();
    AbrirAsientosSinRespuesta(QString());
    if (BasedeDatos) BasedeDatos->Close();
    if (EsMotorBD(TipoBD, mbFirebird)) {
      if (BasedeDatosIB) BasedeDatosIB->Close();
      for (int i = 1; i <= 100; ++i)
        if (BasedeDatosIBExt[i]) BasedeDatosIBExt[i]->Close();
    }
    if (EsMotorBD(TipoBD, mbSQLServer)) {
      if (ConexionSQL) ConexionSQL->Close();
      for (int i = 1; i <= 100; ++i)
        if (ConexionSQLExt[i]) ConexionSQLExt[i]->Close();
    }
    bool hayDatasetPropio = false;
    for (int i = 1; i <= TablaFic && i <= 300; ++i) {
      if (IndiceFic[i] > 0)
        CerrarFichero(IndiceFic[i]);
      else if (IndiceFic[i] == -1)
        hayDatasetPropio = true;
    }
    if (!hayDatasetPropio) TablaFic = 0;
    // The working-table definitions were the previous company's.
    NumeroDefinicionesFicheros = 0;
  }
}

// The company's identity, its password and its connection; true: the
// opening stops.
bool TAplicacion::AbrirEmpresa(const QString& bd, bool SoloAbrir) {
  const QString RR = RutaRaiz;
  const QString APP = Aplicacion;
  if (APP == QLatin1String("VZKSOF")) {
    // 6. The program without company: a fixed identity on the local disk.
    SepFicheros = QStringLiteral("'");
    Empresa = QStringLiteral("EMPRESA DE DEMOSTRACIÓN");
    Direccion = QString();
    Poblacion = QString();
    Provincia = QString();
    Cif = QString();
    Telefono = QString();
    RutaDatos = RutaPlataforma(DiscoLocal + RR + QStringLiteral("\\") + APP + QStringLiteral("\\DATOS"));
    if (BasedeDatos) BasedeDatos->setDatabaseName(RutaDatos);
  } else {
    // 7. The company's record.
    MensajeProceso = QStringLiteral("Leyendo fichero de bases de datos");
    if (VersionRemota) {
      ChequearEstructura = false;
    } else {
      CerrarFichero(921);
      if (!CodigoEmpresaValido(bd) || !LocalizarRegistro2Claves(921, NumeroAplicacion921, bd)) {
        // Deleted meanwhile, or never a company of this program.
        CerrarFichero(921);
        MensajeAviso(QStringLiteral("Base de datos inexistente"));
        MensajeProceso.clear();
        return true;
      }
      Empresa = LeerTextoCampo(921, "EMP");
      Direccion = LeerTextoCampo(921, "DIR");
      const int pos = Campo(921, "POS").toInt();
      const QString pob = LeerTextoCampo(921, "POB");
      Poblacion = pos == 0 ? pob : QStringLiteral("%1 ").arg(pos, 5, 10, QLatin1Char('0')) + pob;
      Provincia = LeerTextoCampo(921, "PRO");
      Cif = LeerTextoCampo(921, "CIF");
      Contrasena = DecodificarClave(LeerTextoCampo(921, "CON"));
      AplicarMoneda(Campo(921, "MON"), Moneda);
      ChequearEstructura = LeerTextoCampo(921, "EST") == QLatin1String("*");
      CerrarFichero(921);
    }

    // The company password, asked before anything of the company is
    // created or changed. It is asked whatever the executable's name.
    if (!Contrasena.isEmpty() && !(VentanaPrincipal && VentanaPrincipal->PedirContrasena(Contrasena, 0))) {
      ContrasenaRechazada = true;
      MensajeProceso = QStringLiteral("Grabando registro de acceso");
      if (!SoloAbrir) RegistrarOperacion(2, QString(), QString());
      TerminacionPedida = true;
      if (VentanaPrincipal) VentanaPrincipal->TerminarAplicacion();
      MensajeProceso.clear();
      return true;
    }

    // 8. Connection.
    MensajeProceso = QStringLiteral("Conectando base de datos");
    if (VersionRemota) {
      ProcesarLabelSplash(1, QStringLiteral("Conectando con la Base de Datos ........"));
      Procesar(false, 10);
    }
    if (ConectarBaseDatos()) return true;
  }
  return false;
}

// The common database, the pictures' folder, the caption and the user.
void TAplicacion::AbrirComunYTitulo(const QString& DD, const QString& bd) {
  const QString DP = DiscoPrograma;
  const QString RR = RutaRaiz;
  const QString APP = Aplicacion;
  // 9. The common database.
  if (HayVZKComun) {
    CerrarFichero(45002);
    AbrirFicheroAplicacion(45002);
    BuscarAplicacion(QStringLiteral("VZKVZK"), DD, QStringLiteral("VZK"));
  }

  // 10.
  RutaImagenes = RutaDatos + QStringLiteral("/");

  // 11. Caption: one bracketed part, replaced on every opening.
  if (VentanaPrincipal) {
    QString version;
    LeerVersion(DP, RR, AplicacionReal.isEmpty() ? APP : AplicacionReal, version);
    QString titulo = VentanaPrincipal->Titulo() + QStringLiteral(". ") + Elemento(version, ',', 1);
    const int p = static_cast<int>(titulo.indexOf(QLatin1Char('['))) + 1;
    if (p > 0) titulo = titulo.left(qMax(0, p - 2));
    titulo += QStringLiteral(" [") + bd + QStringLiteral("] ") + Empresa + QStringLiteral(" ") + TextoVersion;

    // 12. User.
    if (HayVZKComun && NumeroUsuario >= 1 && APP != QLatin1String("VZKSOF") && APP != QLatin1String("VZKCFG")) {
      if (LocalizarRegistro(45002, NumeroUsuario)) {
        NombreUsuario = LeerTextoCampo(45002, "NOM");
        if (LeerTextoCampo(45002, "OPC1") == QLatin1String("*")) NoHacerCopias = true;
      }
      titulo += Espacios(20) + QStringLiteral("USUARIO: ") + QString::number(NumeroUsuario) + QStringLiteral(". ") +
                NombreUsuario;
    }
    VentanaPrincipal->EstablecerTitulo(titulo);
  } else if (HayVZKComun && NumeroUsuario >= 1 && LocalizarRegistro(45002, NumeroUsuario)) {
    NombreUsuario = LeerTextoCampo(45002, "NOM");
    if (LeerTextoCampo(45002, "OPC1") == QLatin1String("*")) NoHacerCopias = true;
  }
}

// The full opening: rights, catalogues, tables, menus and bars.
void TAplicacion::AbrirCompleta() {
  const QString DP = DiscoPrograma;
  const QString RR = RutaRaiz;
  const QString APP = Aplicacion;
  const QString X = AplicacionPrincipal.isEmpty() ? Aplicacion : AplicacionPrincipal;
  // 14. Module rights.
  bool principal = true;
  bool rhg = true;
  bool rhf = true;
  if (NumeroUsuario >= 1 && HayVZKComun) {
    principal = !LocalizarRegistro2Claves(45010, NumeroUsuario, QStringLiteral("DUVUVU"));
    rhg = !LocalizarRegistro2Claves(45010, NumeroUsuario, QStringLiteral("VZKRHG"));
    rhf = !LocalizarRegistro2Claves(45010, NumeroUsuario, QStringLiteral("VZKRHF"));
  }

  // 15. Catalogues.
  if (VersionRemota) {
    ProcesarLabelSplash(1, QStringLiteral("Abriendo estructura de ficheros .........."));
    Procesar(false, 40);
  }
  delete CDSFicheros;
  CDSFicheros = CrearTemporalFicheros(X, true);
  if (VersionRemota && AplicacionPrincipal.isEmpty()) Procesar(false, 50);
  if (!YaAbierta) {
    delete CDSCampos;
    CDSCampos = CrearTemporalCampos(X, 0);
    if (VersionRemota && AplicacionPrincipal.isEmpty()) Procesar(false, 60);
  }
  const bool catalogoComun =
      QFileInfo::exists(RutaPlataforma(DP + RR + QStringLiteral("\\VZKVZK\\CONFIG\\VZKVZK_F.VZK")));
  if (catalogoComun) {
    delete CDSFicherosVZK;
    CDSFicherosVZK = CrearTemporalFicheros(QStringLiteral("VZKVZK"), true);
    if (VersionRemota) Procesar(false, 65);
    delete CDSCamposVZK;
    CDSCamposVZK = CrearTemporalCampos(QStringLiteral("VZKVZK"), 0);
    if (VersionRemota) Procesar(false, 70);
  }

  // 16. Counts.
  FicherosAplicacion = ContarFicheros(X, EsQuirvoFiles ? 0 : 2);
  FicherosTemporales = ContarFicheros(X, EsQuirvoFiles ? 1 : 3);

  // 17.
  if (APP == QLatin1String("VZKRTI") &&
      !QFileInfo::exists(RutaPlataforma(DP + RR + QStringLiteral("\\") + APP + QStringLiteral("\\PROCESAR.VZK"))))
    ChequearEstructura = false;

  // 18. Tables.
  if (ChequeodeFicheros() || ChequearEstructuraFicheros())
    throw ErrorBaseDatos(MensajeProceso);

  // 19. Menus, with the docked programs of the payroll program.
  NumeroNudos = 0;
  EntrarenPrincipal = !(APP == QLatin1String("DUVUVU") && !principal);
  if (APP == QLatin1String("DUVUVU")) {
    QStringList docks{QStringLiteral("DOCK=VZKRHG,Gestión de Personal")};
    if (EsQuirvo) docks << QStringLiteral("DOCK=VZKRHF,Formación");
    for (const QString& d : docks) {
      const QString resto = d.mid(d.indexOf('=') + 1);
      const QString codigo = resto.left(resto.indexOf(','));
      const QString caption = resto.mid(resto.indexOf(',') + 1);
      if ((codigo == QLatin1String("VZKRHG") && !rhg) || (codigo == QLatin1String("VZKRHF") && !rhf)) continue;
      if (!QFileInfo::exists(RutaPlataforma(DP + RR + QStringLiteral("\\") + APP + QStringLiteral("\\CONFIG\\") +
                                            codigo + QStringLiteral("_R.VZK"))))
        continue;
      if (NumeroNudos >= 10) break;
      ++NumeroNudos;
      ApliNudos[NumeroNudos] = codigo;
      NombreNudos[NumeroNudos] = caption;
    }
  }
  ConstruirMenuAcceso(OtroMenu, QString());
  for (int i = 1; i <= NumeroNudos; ++i) ConstruirMenuAcceso(ApliNudos[i], NombreNudos[i]);

  // 20. Bars.
  if (VentanaPrincipal) {
    if (!MenuoRibbon) {
      VentanaPrincipal->MostrarRibbon(false);
      VentanaPrincipal->MostrarBotones(true);
      if (!VersionRemota) VentanaPrincipal->AsignarBotones(QString());
    } else {
      VentanaPrincipal->MostrarRibbon(true);
      VentanaPrincipal->MostrarBotones(false);
    }
  }
  NumeroNudos = 99;
  if (!MenuoRibbon) ConstruirMenuUtilidades();
  OpcionesdeCombos();
  if (!MenuoRibbon && VentanaPrincipal) VentanaPrincipal->EstablecerMenu(MenuAcceso);

  // 21. The file catalogues go; the field catalogue stays.
  delete CDSFicheros;
  CDSFicheros = nullptr;
  if (catalogoComun) {
    delete CDSFicherosVZK;
    CDSFicherosVZK = nullptr;
    delete CDSCamposVZK;
    CDSCamposVZK = nullptr;
  }
}

// The access log, the entry-date file and the structure check asked for
// once.
void TAplicacion::AbrirRegistroAcceso(const QString& bd, bool SoloAbrir) {
  const QString APP = Aplicacion;
  // 22. Access log.
  YaAbierta = true;
  MensajeProceso = QStringLiteral("Grabando registro de acceso");
  if (!SoloAbrir) RegistrarOperacion(1, QString(), QString());

  // 23. Entry-date file.
  if (!SoloAbrir && !VersionRemota && APP != QLatin1String("VZKSOF") && APP != QLatin1String("VZKCFG")) {
    const QString fichero = RutaPlataforma(RutaDatos + QStringLiteral("\\") + bd + QStringLiteral("ENT.TXT"));
    EscribirLineasFichero(fichero, {QString::number(FechaHoy())}, false);
  }

  // 24. The structure check is asked for once.
  if (ChequearEstructura) {
    QString valor;
    LeerConfiguracionActual(APP, QStringLiteral("BD") + bd, valor);
    QStringList items = valor.split(Sep);
    if (items.size() > 9) items[9].clear();
    // One rewrite: the company's line is never missing from the file.
    ReemplazarConfiguracionActual(APP, QStringLiteral("BD") + bd, items.join(Sep));
  }
}

// Hosted: the program's files opened in advance.
void TAplicacion::AbrirCalentamiento() {
  const QString APP = Aplicacion;
  ProcesarLabelSplash(1, QStringLiteral("Abriendo ficheros de la aplicación ........"));
  for (const TGrupoCalentamiento& g : Calentamiento(APP)) {
    Procesar(false, g.Progreso);
    if (g.Texto) ProcesarLabelSplash(2, QString::fromUtf8(g.Texto));
    for (int f : g.Ficheros) AbrirFicheroAplicacion(f);
  }
  ProcesarLabelSplash(1, QStringLiteral("Chequeando actualizaciones ........"));
  ProcesarLabelSplash(2, QString());
  Procesar(false, 100);
}
