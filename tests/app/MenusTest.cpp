// The access menu from the menu catalogue, screen dispatch by option
// number, the option operations and the utilities menu with its commands.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/MenuAcceso.h"
#include "app/PasoPantalla.h"
#include "app/ServiciosWeb.h"
#include "common/Errores.h"
#include "support/ComunPrueba.h"
#include "support/AplicacionPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

const QString Y = QString(QChar(0x00FF));

// A menu catalogue line: level, option, window title, caption, picture.
QString Linea(int Nivel, int Opcion, const QString& Titulo, const QString& Caption, int Grafico = 0) {
  QStringList e(12);
  e[1] = QString::number(Nivel);
  e[3] = QString::number(Opcion);
  e[4] = Titulo;
  e[9] = Caption;
  e[11] = QString::number(Grafico);
  return e.join(Y);
}

// Every item as "depth:Caption:Tag", depth first.
void Recorrer(const TElementoMenu& e, int nivel, QStringList& r) {
  for (int i = 0; i < e.Count(); ++i) {
    const TElementoMenu* h = e.Items(i);
    r << QStringLiteral("%1:%2:%3").arg(nivel).arg(h->Caption).arg(h->Tag);
    Recorrer(*h, nivel + 1, r);
  }
}

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionEnRaiz(raiz);
    a->Aplicacion = QStringLiteral("DUVURO");
    a->Idioma = 1;
    a->EntrarenPrincipal = true;
    a->EstablecerVentanaPrincipal(&ventana);
    a->Dialogos = &dialogos;
    DatosPrincipal().Reiniciar();
  }

  void Catalogo(const QStringList& lineas, const QString& nombre = QStringLiteral("DUVURO_R.VZK")) {
    raiz.Escribir(QStringLiteral("DUVURO/CONFIG/") + nombre, lineas);
  }

  // The usual menu: two top items, a submenu and a fourth level.
  void CatalogoNormal() {
    Catalogo({Linea(1, 0, "", "&Ficheros"), Linea(2, 5, "Empresas", "Empresas", 12),
              Linea(2, 0, "", "Tablas"), Linea(3, 6, "Cuentas", "Cuentas"), Linea(3, 0, "", "Más"),
              Linea(4, 7, "Series", "Series"), Linea(1, 0, "", "&Listados"), Linea(2, 299, "L299", "Libro"),
              Linea(2, 300, "L300", "Otro")});
  }

  QStringList Arbol() const {
    QStringList r;
    if (a->MenuAcceso) Recorrer(a->MenuAcceso->Raiz, 1, r);
    return r;
  }

  TElementoMenu* Item(int Tag) const {
    std::function<TElementoMenu*(const TElementoMenu&)> buscar = [&](const TElementoMenu& e) -> TElementoMenu* {
      for (int i = 0; i < e.Count(); ++i) {
        if (e.Items(i)->Tag == Tag) return e.Items(i);
        if (TElementoMenu* h = buscar(*e.Items(i))) return h;
      }
      return nullptr;
    };
    return a->MenuAcceso ? buscar(a->MenuAcceso->Raiz) : nullptr;
  }

  TRaizTemporal raiz;
  TVentanaGuionada ventana;
  TDialogosGuionados dialogos;
  std::unique_ptr<TAplicacion> a;
};

TEST_F(Menus, ElArbolSigueLosNivelesDelCatalogo) {
  CatalogoNormal();
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_EQ(Arbol(), QStringList({"1:&Ficheros:0", "2:Empresas:5", "2:Tablas:0", "3:Cuentas:6", "3:Más:0",
                                  "4:Series:7", "1:&Listados:0", "2:Libro:299", "2:Otro:300"}));
  EXPECT_EQ(a->Nivel1, 2);
  EXPECT_EQ(a->MensajeProceso, QStringLiteral("Construyendo Menú de la Aplicacion"));
  const TElementoMenu* e = Item(5);
  EXPECT_EQ(e->Hint, QStringLiteral("Empresas"));
  EXPECT_EQ(e->Name, QStringLiteral("xlaMenu000212"));
  EXPECT_EQ(Item(6)->Name, QStringLiteral("xlaMenu00041"));
  EXPECT_EQ(e->Click, TElementoMenu::ckMenu);
  EXPECT_EQ(Item(7)->Click, TElementoMenu::ckMenu);
  EXPECT_EQ(Item(299)->Click, TElementoMenu::ckMenu);
  EXPECT_EQ(Item(300)->Click, TElementoMenu::ckNinguno);
  EXPECT_EQ(a->MenuAcceso->Raiz.Items(0)->Click, TElementoMenu::ckNinguno);
}

TEST_F(Menus, UnaReconstruccionVaciaElMenuYLosNombresSiguenCreciendo) {
  CatalogoNormal();
  a->OpcionesMenu = 999;
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_TRUE(a->MenuAcceso->Raiz.Items(0)->Name.startsWith(QStringLiteral("xlaMenu1000")));
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_EQ(Arbol().size(), 9);
  EXPECT_EQ(a->OpcionesMenu, 1017);
}

TEST_F(Menus, LasOpcionesRestringidasDelUsuarioNoEntranEnElMenu) {
  CatalogoNormal();
  a->TipoBD = 11;
  a->SepFicheros = QStringLiteral("\"");
  TComunPrueba comun(*a, a->DiscoPrograma);
  comun.Conexion()->Ejecutar(SentenciaCrearTabla(
      mbLocal, QStringLiteral("VZK012"),
      {Definicion("USU", ftInteger), Definicion("PRO", ftString, 6), Definicion("FIC", ftInteger)},
      {"USU", "PRO", "FIC"}));
  const QString insertar = QStringLiteral("INSERT INTO VZK012 VALUES (?, ?, ?)");
  comun.Conexion()->Ejecutar(insertar, {3, QStringLiteral("DUVURO"), 6});
  comun.Conexion()->Ejecutar(insertar, {3, QStringLiteral("DUVUVU"), 7});
  comun.Conexion()->Ejecutar(insertar, {4, QStringLiteral("DUVURO"), 5});
  // A program code holding a quote is a value, never SQL.
  comun.Conexion()->Ejecutar(insertar, {3, QStringLiteral("X' OR '"), 299});
  a->NumeroUsuario = 3;
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_EQ(Item(6), nullptr);
  EXPECT_NE(Item(5), nullptr);
  EXPECT_NE(Item(7), nullptr);
  EXPECT_NE(Item(299), nullptr);
  a->EntrarenOpcion(6);
  EXPECT_TRUE(ventana.llamadas.isEmpty());
  a->CerrarFichero(45012);
}

TEST_F(Menus, UnaLineaSinPadreNoSeCuelga) {
  Catalogo({Linea(3, 8, "Suelta", "Suelta"), Linea(1, 0, "", "A"), Linea(2, 9, "B", "B")});
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_EQ(Arbol(), QStringList({"1:A:0", "2:B:9"}));
}

TEST_F(Menus, SinMenuPrincipalNoSeConstruyeNada) {
  CatalogoNormal();
  a->EntrarenPrincipal = false;
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_TRUE(Arbol().isEmpty());
}

TEST_F(Menus, SinCatalogoDeMenusElErrorLlegaAlLlamador) {
  EXPECT_THROW(a->ConstruirMenuAcceso(QString(), QString()), ErrorFichero);
}

TEST_F(Menus, LaListaDeAyudaDaElBotonDeAyudaALaPantalla) {
  CatalogoNormal();
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_A.VZK"), {"6", "299"});
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_EQ(Item(6)->HelpContext, 1);
  EXPECT_EQ(Item(5)->HelpContext, 0);
  a->EntrarenOpcion(6);
  EXPECT_EQ(ventana.llamadas, QStringList({"Crear 6|Cuentas|1"}));
}

TEST_F(Menus, ConOtroIdiomaSeLeenLosFicherosDelIdioma) {
  CatalogoNormal();
  Catalogo({Linea(1, 0, "", "Ficheiros"), Linea(2, 5, "Empresas", "Empresas")},
           QStringLiteral("DUVURO1_R.VZK"));
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO1_A.VZK"), {"5"});
  a->Idioma = 2;
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_EQ(Arbol(), QStringList({"1:Ficheiros:0", "2:Empresas:5"}));
  EXPECT_EQ(Item(5)->HelpContext, 1);
}

TEST_F(Menus, EnModoAlojadoElMenuVieneDelServicioSinLasOpcionesExcluidas) {
  a->VersionRemota = true;
  auto m = [](int nivel, int numero, const char* nombre) {
    auto w = std::make_shared<MenuWeb>();
    w->NivelMenu = nivel;
    w->NumeroPrograma = numero;
    w->NombreMenu = QString::fromLatin1(nombre) + "  ";
    w->TituloVentana = QStringLiteral(" T") + QString::fromLatin1(nombre);
    return w;
  };
  a->ResultadoMenus = {m(1, 0, "Ficheros"), m(2, 5, "Empresas"), m(2, 6, "Cuentas")};
  a->MenusSaaS = 1;
  a->MenuSaaS[1] = 6;
  a->ConstruirMenuAcceso(QString(), QString());
  EXPECT_EQ(Arbol(), QStringList({"1:Ficheros:0", "2:Empresas:5"}));
  EXPECT_EQ(Item(5)->Hint, QStringLiteral("TEmpresas"));
}

TEST_F(Menus, ProgramasAcopladosCreanSusPestanas) {
  CatalogoNormal();
  raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"), {"Contabilidad,2.5.1,,"});
  a->NumeroNudos = 1;
  a->ConstruirMenuAcceso(QString(), QString());
  a->ConstruirMenuAcceso(QStringLiteral("VZKRHG"), QStringLiteral("Gestión de Personal"));
  EXPECT_EQ(ventana.pestanas, QStringList({"PROGRAMADUVURO|Contabilidad", "PROGRAMAVZKRHG|Gestión de Personal"}));
  // The docked program's menu is built when its tab is chosen.
  EXPECT_EQ(Arbol().size(), 9);
  Catalogo({Linea(1, 0, "", "Personal"), Linea(2, 40, "Fichas", "Fichas")}, QStringLiteral("VZKRHG_R.VZK"));
  a->ConstruirRibbonAplicacion(1);
  EXPECT_EQ(a->AplicacionActiva, QStringLiteral("VZKRHG"));
  EXPECT_TRUE(Arbol().startsWith(QStringLiteral("1:Personal:0")));
  EXPECT_TRUE(Arbol().contains(QStringLiteral("1:Procesos:2000")));
  EXPECT_TRUE(ventana.llamadas.contains(QStringLiteral("Ribbon VZKRHG")));
}

TEST_F(Menus, UnaVentanaAbiertaSePoneDelanteEnLugarDeCrearse) {
  CatalogoNormal();
  a->ConstruirMenuAcceso(QString(), QString());
  ventana.abiertas = {0, 5};
  a->EntrarenOpcion(5);
  EXPECT_EQ(ventana.llamadas, QStringList({"Entrar 5", "Mostrar 5"}));
  EXPECT_TRUE(Item(5)->Checked);
}

TEST_F(Menus, EntrarenOpcionNoCasaElementosConHijosNiDesconocidos) {
  Catalogo({Linea(1, 3, "", "Arriba"), Linea(2, 4, "Sub", "Sub"), Linea(3, 8, "Hoja", "Hoja")});
  a->ConstruirMenuAcceso(QString(), QString());
  a->EntrarenOpcion(3);
  a->EntrarenOpcion(4);
  a->EntrarenOpcion(77);
  EXPECT_TRUE(ventana.llamadas.isEmpty());
  a->EntrarenOpcion(8);
  EXPECT_EQ(ventana.llamadas, QStringList({"Crear 8|Hoja|0"}));
}

TEST_F(Menus, LosCamposDePasoSoloDuranLaApertura) {
  CatalogoNormal();
  a->ConstruirMenuAcceso(QString(), QString());
  QString visto;
  a->OnCrear = [&](int, const QString&, int) {
    visto = DatosPrincipal().EjercicioPaso + '/' + QString::number(DatosPrincipal().NumeroPaso);
    throw std::runtime_error("fallo de la pantalla");
  };
  TPasoPantalla paso;
  paso.EjercicioPaso = QStringLiteral("2024");
  paso.NumeroPaso = 17;
  EXPECT_THROW(a->EntrarenOpcion(6, paso), std::runtime_error);
  EXPECT_EQ(visto, QStringLiteral("2024/17"));
  EXPECT_TRUE(DatosPrincipal().EjercicioPaso.isEmpty());
  EXPECT_EQ(DatosPrincipal().NumeroPaso, 0);
}

struct CasoVentana {
  int tag;
  const char* nombre;
  int numero;
};

class NumeroVentana : public ::testing::TestWithParam<CasoVentana> {};

TEST_P(NumeroVentana, DelTagODelNombre) {
  EXPECT_EQ(TAplicacion::NumeroVentana(GetParam().tag, QString::fromLatin1(GetParam().nombre)), GetParam().numero);
}

INSTANTIATE_TEST_SUITE_P(Menus, NumeroVentana,
                         ::testing::Values(CasoVentana{0, "F60A", 60}, CasoVentana{0, "F06", 6},
                                           CasoVentana{12, "F60A", 12}, CasoVentana{0, "TFm152", 152},
                                           CasoVentana{0, "FXY", 0}, CasoVentana{0, "", 0}));

TEST_F(Menus, QuitarElPrimeroEnProfundidadYAnotarloEnLaCinta) {
  Catalogo({Linea(1, 0, "", "A"), Linea(2, 0, "", "B"), Linea(3, 9, "Primero", "Primero"),
            Linea(2, 9, "Segundo", "Segundo")});
  a->ConstruirMenuAcceso(QString(), QString());
  a->MenuoRibbon = true;
  a->QuitarOpcionMenu(9);
  EXPECT_EQ(Arbol(), QStringList({"1:A:0", "2:B:0", "2:Segundo:9"}));
  EXPECT_EQ(ventana.listas.NumOpcEliminadas, 1);
  EXPECT_EQ(ventana.listas.OpcionesEliminadas[1], 9);
  a->QuitarOpcionMenu(55);
  EXPECT_EQ(ventana.listas.NumOpcEliminadas, 2);
}

TEST_F(Menus, OcultarDesabilitarHabilitarYPersonalizar) {
  CatalogoNormal();
  a->ConstruirMenuAcceso(QString(), QString());
  a->MenuoRibbon = true;
  a->OcultarOpcionMenu(5);
  a->DesabilitarOpcionMenu(6, QStringLiteral("Sin permiso"));
  a->PersonalizarOpcionMenu(7);
  EXPECT_FALSE(Item(5)->Visible);
  EXPECT_FALSE(Item(6)->Enabled);
  EXPECT_TRUE(Item(7)->Personalizada);
  EXPECT_EQ(ventana.listas.OpcionesEliminadas[1], 5);
  EXPECT_EQ(ventana.listas.OpcionesDesabilitadas[1], 6);
  EXPECT_EQ(ventana.listas.TextoDesabilitadas[1], QStringLiteral("Sin permiso"));
  a->HabilitarOpcionMenu(6);
  EXPECT_TRUE(Item(6)->Enabled);
  // Without the ribbon the lists stay as they are.
  a->MenuoRibbon = false;
  a->DesabilitarOpcionMenu(5, QStringLiteral("x"));
  EXPECT_EQ(ventana.listas.NumOpcDesabilitadas, 1);
}

TEST_F(Menus, PintarCamposPasaElDisenoBlancoAlDibujante) {
  QObject formulario;
  QList<bool> blancos;
  a->PintorCampos = [&](QObject* f, bool blanco) {
    EXPECT_EQ(f, &formulario);
    blancos << blanco;
  };
  a->PintarCampos(&formulario);
  a->DisenoBlanco = true;
  a->PintarCampos(&formulario);
  EXPECT_EQ(blancos, QList<bool>({false, true}));
}

// ---- Utilities menu ----

struct CasoUtilidades {
  const char* nombre;
  int numeroBD;
  bool comun;
  int programas;
  bool sinCopias;
  int tipoBD;
  int idioma;
  QStringList esperado;
};

class MenuUtilidades : public Menus, public ::testing::WithParamInterface<CasoUtilidades> {};

TEST_P(MenuUtilidades, EntradasSegunLaInstalacion) {
  const CasoUtilidades& c = GetParam();
  a->NumeroBD = c.numeroBD;
  a->HayVZKComun = c.comun;
  a->NumeroProgramas = c.programas;
  a->NoHacerCopias = c.sinCopias;
  a->TipoBD = c.tipoBD;
  a->Idioma = c.idioma;
  a->ConstruirMenuUtilidades();
  EXPECT_EQ(Arbol(), c.esperado);
  const TElementoMenu* procesos = a->MenuAcceso->Raiz.Items(0);
  EXPECT_EQ(procesos->Click, TElementoMenu::ckNinguno);
  for (int i = 0; i < procesos->Count(); ++i) {
    const TElementoMenu* e = procesos->Items(i);
    EXPECT_EQ(e->Click, e->Tag ? TElementoMenu::ckVentanas : TElementoMenu::ckNinguno) << e->Caption.toStdString();
    EXPECT_TRUE(e->Name.endsWith('1'));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuUtilidades,
    ::testing::Values(
        CasoUtilidades{"UnaEmpresa", 1, false, 1, false, 11, 1,
                       {"1:Procesos:2000", "2:Cerrar ventanas:1001", "2:-:0", "2:Generador de informes:1008",
                        "2:&Información B.D.:1020", "2:-:0", "2:Realizar copia de seguridad:1024",
                        "2:Restaurar copia de seguridad:1025", "2:-:0", "2:-:0",
                        "2:Configurar puesto de trabajo:1021", "2:-:0", "2:Acerca &de ...:1006"}},
        CasoUtilidades{"VariasEmpresasComunSQLServer", 2, true, 2, false, 13, 1,
                       {"1:Procesos:2000", "2:Cerrar ventanas:1001", "2:-:0", "2:Cambiar B.D.:1007", "2:-:0",
                        "2:Generador de informes:1008", "2:&Información B.D.:1020",
                        "2:Fichero común de N.I.F.:1019", "2:Fichero común de Empresas:1036", "2:-:0",
                        "2:Realizar copia de seguridad:1024", "2:-:0", "2:-:0",
                        "2:Configurar puesto de trabajo:1021", "2:-:0", "2:Acerca &de ...:1006"}},
        CasoUtilidades{"PortuguesSinCopias", 1, true, 1, true, 12, 2,
                       {"1:Procedimentos:2000", "2:Fechar janelas:1001", "2:-:0",
                        "2:Productor de informaçóes:1008", "2:Informaçao B.D.:1020",
                        "2:Fichero común de N.I.F.:1019", "2:-:0", "2:-:0",
                        "2:Configurar puesto de trabajo:1021", "2:-:0", "2:Sobre ...:1006"}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// A command whose dialog is not built shows disabled with the reason, and
// asked for by number (the ribbon's way) says so and changes nothing.
TEST_F(Menus, UnaUtilidadSinDialogoNoDisponible) {
  dialogos.noDisponibles = {QStringLiteral("TFormularioCopias")};
  a->ConstruirMenuUtilidades();
  EXPECT_FALSE(Item(1024)->Enabled);
  EXPECT_EQ(Item(1024)->Hint, QStringLiteral("Opción no disponible"));
  EXPECT_TRUE(Item(1025)->Enabled);
  EXPECT_FALSE(a->OpcionUtilidadDisponible(1024));
  ventana.abiertas = {5};
  a->ClickenVentanas(1024);
  EXPECT_EQ(ventana.abiertas, QList<int>({5}));
  EXPECT_TRUE(dialogos.ejecutados.isEmpty());
  // The version history without its address configured.
  a->ClickenVentanas(1033);
  EXPECT_TRUE(Escritorio().direcciones.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Opción no disponible|", "Opción no disponible|"}));
}

TEST_F(Menus, UtilidadesHints) {
  a->ConstruirMenuUtilidades();
  EXPECT_EQ(Item(1020)->Hint, QStringLiteral("Información sobre la Base de Datos"));
  EXPECT_EQ(Item(1006)->Hint, QStringLiteral("Acerca de ..."));
}

TEST_F(Menus, CerrarVentanasSinNingunaPideLaPantallaCero) {
  a->ClickenVentanas(1001);
  EXPECT_EQ(ventana.llamadas, QStringList({"Crear 0||0"}));
}

TEST_F(Menus, LaCopiaCierraLasPantallasAntesDelDialogo) {
  ventana.abiertas = {5, 6};
  QList<int> abiertasAlCopiar;
  struct TDialogoCopia final : TDialogosAplicacion {
    TVentanaGuionada* v;
    QList<int>* vistas;
    int FormularioUsuario(const TPeticionUsuario&, const std::function<bool(int, const QString&)>&) override {
      return -1;
    }
    TRespuestaSaaS FormularioSaaS(const TPeticionSaaS&) override { return {}; }
    void EjecutarDialogo(const QString& c) override {
      if (c == QLatin1String("TFormularioCopias")) *vistas = v->abiertas;
    }
    void MostrarVisorPDF(const QString&) override {}
  } copia;
  copia.v = &ventana;
  copia.vistas = &abiertasAlCopiar;
  abiertasAlCopiar = {-1};
  a->Dialogos = &copia;
  a->ClickenVentanas(1024);
  EXPECT_FALSE(abiertasAlCopiar.contains(-1)) << "no backup dialog";
  EXPECT_FALSE(abiertasAlCopiar.contains(5) || abiertasAlCopiar.contains(6));
}

struct CasoDialogo {
  int opcion;
  bool gorvanti;
  bool velt;
  int programaWeb;
  const char* dialogo;
};

class DialogoUtilidades : public Menus, public ::testing::WithParamInterface<CasoDialogo> {};

TEST_P(DialogoUtilidades, CadaOpcionSuDialogo) {
  a->Gorvanti = GetParam().gorvanti;
  a->Velt = GetParam().velt;
  a->ProgramaWeb = GetParam().programaWeb;
  a->ClickenVentanas(GetParam().opcion);
  EXPECT_EQ(dialogos.ejecutados, QStringList({QString::fromLatin1(GetParam().dialogo)}));
}

INSTANTIATE_TEST_SUITE_P(Menus, DialogoUtilidades,
                         ::testing::Values(CasoDialogo{1006, true, true, 6, "TFormularioAcercadeGorvanti"},
                                           CasoDialogo{1006, false, false, 12, "TFormularioAcercadeVelt"},
                                           CasoDialogo{1006, false, true, 0, "TFormularioAcercadeVelt"},
                                           CasoDialogo{1006, false, false, 9, "TFormularioAcercade"},
                                           CasoDialogo{1008, false, false, 0, "TFormularioInformes"},
                                           CasoDialogo{1019, false, false, 0, "TFormularioNIF"},
                                           CasoDialogo{1020, false, false, 0, "TFormularioInformacion"},
                                           CasoDialogo{1021, false, false, 0, "TFormularioPuesto"},
                                           CasoDialogo{1025, false, false, 0, "TFormularioRestaurar"},
                                           CasoDialogo{1036, false, false, 0, "TFormularioEmpresa"}));

TEST_F(Menus, SinManualSePideMedianteCorreo) {
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {"EMAILSOPORTE=soporte@ejemplo.es"});
  a->ClickenVentanas(1029);
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Solicítenos el manual de usuario mediante un e-mail|a la cuenta "
                                              "soporte@ejemplo.es"}));
  EXPECT_TRUE(dialogos.ejecutados.isEmpty());
}

TEST_F(Menus, ElManualSeMuestraEnElVisor) {
  a->Aplicacion = QStringLiteral("DUVUVU");
  raiz.Escribir(QStringLiteral("DUVUVU/SAASNOM.PDF"), {"%PDF-1.4"});
  a->ClickenVentanas(1029);
  ASSERT_EQ(dialogos.ejecutados.size(), 1);
  EXPECT_TRUE(dialogos.ejecutados[0].endsWith(QStringLiteral("DUVUVU/SAASNOM.PDF")));
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

TEST_F(Menus, CambiarDeEmpresaSeDetieneSiUnaPantallaNoSeCierra) {
  CatalogoNormal();
  a->ConstruirMenuAcceso(QString(), QString());
  ventana.abiertas = {5, 6};
  ventana.rehusanCerrar = {6};
  ventana.basesElegidas = {"ABC"};
  a->ClickenVentanas(1007);
  EXPECT_NE(a->MenuAcceso, nullptr);
  EXPECT_EQ(ventana.basesElegidas, QStringList({"ABC"}));
  EXPECT_FALSE(ventana.llamadas.contains(QStringLiteral("Abrir ABC")));

  ventana.rehusanCerrar.clear();
  a->MenuoRibbon = true;
  a->ClickenVentanas(1007);
  EXPECT_EQ(a->MenuAcceso, nullptr);
  EXPECT_TRUE(ventana.abiertas.isEmpty());
  EXPECT_EQ(ventana.llamadas, QStringList({"Ribbon visible 0", "Abrir ABC"}));
}

// A backup or a restore never runs under a screen that refuses to close
// (its records would be replaced under it); once it closes, they run.
class CopiasConPantallaAbierta : public Menus, public ::testing::WithParamInterface<int> {};

TEST_P(CopiasConPantallaAbierta, SeDetienenSiUnaPantallaNoSeCierra) {
  ventana.abiertas = {5, 6};
  ventana.rehusanCerrar = {6};
  a->ClickenVentanas(GetParam());
  EXPECT_TRUE(dialogos.ejecutados.isEmpty());
  EXPECT_EQ(ventana.abiertas, QList<int>({6}));

  ventana.rehusanCerrar.clear();
  a->ClickenVentanas(GetParam());
  EXPECT_EQ(dialogos.ejecutados,
            QStringList({GetParam() == 1024 ? "TFormularioCopias" : "TFormularioRestaurar"}));
}

INSTANTIATE_TEST_SUITE_P(Menus, CopiasConPantallaAbierta, ::testing::Values(1024, 1025));

// Leaving the company choice with a company open keeps it: its menu stays
// and nothing is opened; with no company open the empty choice goes on.
TEST_F(Menus, CambiarDeEmpresaSinElegirMantieneLaAbierta) {
  CatalogoNormal();
  a->ConstruirMenuAcceso(QString(), QString());
  a->MenuoRibbon = true;
  a->YaAbierta = true;
  ventana.abiertas = {5};
  a->ClickenVentanas(1007);
  EXPECT_NE(a->MenuAcceso, nullptr);
  EXPECT_TRUE(ventana.abiertas.isEmpty());
  EXPECT_EQ(ventana.llamadas, QStringList());

  a->YaAbierta = false;
  a->ClickenVentanas(1007);
  EXPECT_EQ(a->MenuAcceso, nullptr);
  EXPECT_EQ(ventana.llamadas, QStringList({"Ribbon visible 0", "Abrir "}));
}

TEST_F(Menus, HistoricoDeVersionesEnElNavegador) {
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"),
                {"URLVERSIONES=https://clientes.ejemplo.es/versiones?", "URLVERSIONESVELT=https://velt.ejemplo.es/v?"});
  a->NumeroAplicacion = 8;
  a->ClickenVentanas(1033);
  a->AplicacionReal = QStringLiteral("VZKCUE");
  a->ClickenVentanas(1033);
  a->AplicacionReal = QStringLiteral("VZKSOD");
  a->Velt = true;
  a->ClickenVentanas(1033);
  EXPECT_EQ(Escritorio().direcciones, QStringList({"https://clientes.ejemplo.es/versiones?programa=8",
                                                   "https://clientes.ejemplo.es/versiones?programa=11",
                                                   "https://velt.ejemplo.es/v?programa=7"}));
}

TEST_F(Menus, TerminarLoPideALaVentana) {
  a->ClickenVentanas(1004);
  EXPECT_TRUE(ventana.terminada);
  EXPECT_TRUE(a->TerminacionPedida);
}

}  // namespace
