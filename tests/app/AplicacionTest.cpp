#include <gtest/gtest.h>

#include <memory>

#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/VentanaPrincipal.h"
#include "platform/win/Rutas.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"

namespace {

TEST(Aplicacion, TablaDeProgramas) {
  TAplicacion a;
  EXPECT_EQ(a.NumeroAplicaciones, 46);
  EXPECT_FALSE(a.YaAbierta);
  EXPECT_EQ(a.Aplicaciones[1], "DUVUVU");
  EXPECT_EQ(a.Aplicaciones[2], "VZKGCO");
  EXPECT_EQ(a.Aplicaciones[8], "DUVURO");
  EXPECT_EQ(a.Aplicaciones[14], "DEVADA");
  EXPECT_EQ(a.Aplicaciones[15], "");
  EXPECT_EQ(a.Aplicaciones[45], "VZKVZK");
  EXPECT_EQ(a.Aplicaciones[46], "VZKEXP");
  EXPECT_EQ(a.Aplicaciones[47], "");
  EXPECT_EQ(a.NumeroSubAplicaciones2, 34);
  EXPECT_EQ(a.SubAplicaciones2[34], "VZKG20");
  EXPECT_EQ(a.NumeroSubAplicaciones3, 2);
  EXPECT_EQ(a.NumeroSubAplicaciones7, 4);
  EXPECT_EQ(a.NumeroSubAplicaciones21, 7);
  EXPECT_EQ(a.SubAplicaciones21[7], "VZKG19");
}

TEST(Aplicacion, NumeroDePrograma) {
  TAplicacion a;
  const QList<QPair<QString, int>> casos = {
      {"VZKGC5", 2}, {"VZKGCO", 2}, {"VZKOB8", 3}, {"VZKCS1", 7}, {"VZKCS2", 7},
      {"VZKCOS", 7}, {"VZKG06", 21}, {"VZKGES", 21}, {"DUVURO", 8}, {"DUVUVU", 1},
      {"DEVADA", 14}, {"VZKVZK", 45}, {"VZKEXP", 46}, {"VZKCON", 0}, {"duvuro", 0},
      {"XXXXXX", 0}, {"", 0}};
  for (const auto& c : casos)
    EXPECT_EQ(a.NumeroProgramaCodigo(c.first), c.second) << c.first.toStdString();
  // A code placed later at a higher number is found there.
  a.Aplicaciones[47] = "VZKNEW";
  a.NumeroAplicaciones = 47;
  EXPECT_EQ(a.NumeroProgramaCodigo("VZKNEW"), 47);
}

TEST(Aplicacion, NombreCorto) {
  EXPECT_EQ(TAplicacion::NombreCortoPrograma("DUVURO"), "CON");
  EXPECT_EQ(TAplicacion::NombreCortoPrograma("DUVUVU"), "NOM");
  EXPECT_EQ(TAplicacion::NombreCortoPrograma("DEVADA"), "SOC");
  EXPECT_EQ(TAplicacion::NombreCortoPrograma("VZKREC"), "REC");
}

TEST(Aplicacion, SeRegistraAlConstruirse) {
  EXPECT_EQ(ObtenerAplicacion(), nullptr);
  {
    TAplicacion a;
    EXPECT_EQ(ObtenerAplicacion(), &a);
    EXPECT_EQ(a.objectName(), "Aplicacion1");
  }
  EXPECT_EQ(ObtenerAplicacion(), nullptr);
}

TEST(Aplicacion, FicheroImagen) {
  TAplicacion a;
  a.DiscoPrograma = "/d";
  a.RutaRaiz = "/VZK";
  struct Caso {
    std::function<void(TAplicacion&)> preparar;
    QString fija;
    QString nombre;
  };
  const QList<Caso> casos = {
      {[](TAplicacion&) {}, "", "DUVURO.JPG"},
      {[](TAplicacion&) {}, "FONDO", "VZKFONDO.JPG"},
      {[](TAplicacion& x) { x.EsQuirvo = true; x.Velt = true; }, "FONDO", "DUVUROH.JPG"},
      {[](TAplicacion& x) { x.Velt = true; }, "FONDO", "VELTFONDO.JPG"},
      {[](TAplicacion& x) { x.Velt = true; }, "", "VELTCON.JPG"},
      {[](TAplicacion& x) { x.Gorvanti = true; }, "FONDO", "GORCON.JPG"},
      {[](TAplicacion& x) { x.Tercero = 22; }, "FONDO", "TERCON.JPG"},
      {[](TAplicacion& x) { x.ProgramaWeb = 4; }, "", "GORCON.JPG"},
      {[](TAplicacion& x) { x.ProgramaWeb = 7; }, "FONDO", "VELTCON.JPG"},
      {[](TAplicacion& x) { x.ProgramaWeb = 9; }, "FONDO", "VZKFONDO.JPG"},
  };
  for (const Caso& c : casos) {
    TAplicacion x;
    x.DiscoPrograma = "/d";
    x.RutaRaiz = "/VZK";
    c.preparar(x);
    EXPECT_EQ(x.FicheroImagen(c.fija), "/d/VZK/DUVURO/" + c.nombre) << c.nombre.toStdString();
  }
}

TEST(Aplicacion, DiscoYRaizVienenDeLaRaizDeInstalacion) {
  TRaizTemporal raiz(true);
  TAplicacion a;
  a.LocalizarDiscoPrograma();
  a.BuscarRutaRaiz();
  a.LocalizarDiscoLocal();
  a.BuscarRutaRaizLocal();
  EXPECT_EQ(a.DiscoPrograma + a.RutaRaiz, raiz.Raiz());
  EXPECT_EQ(a.RutaRaiz, "/VZK");
  EXPECT_EQ(a.DiscoLocal + a.RutaRaizLocal, raiz.Puesto());
  EXPECT_EQ(a.RutaRaizLocal, "/VZKPUESTO");
}

TEST(Aplicacion, VentanaPrincipalRecibeLosEventos) {
  TAplicacion a;
  TVentanaGuionada v;
  a.EstablecerVentanaPrincipal(&v);
  a.OnCrear(6, "Cuentas", 1);
  a.OnEntrar(6);
  a.OnAbrir("EMP1");
  EXPECT_EQ(v.llamadas, QStringList({"Crear 6|Cuentas|1", "Entrar 6", "Abrir EMP1"}));
}

TEST(Aplicacion, MotorLocal) {
  TAplicacion a;
  EXPECT_TRUE(a.ExisteBDE());
  EXPECT_TRUE(a.InstalarBDE());
  EXPECT_FALSE(a.ConfigurarBDE());
}

TEST(CodigoEmpresa, Validacion) {
  for (const char* bueno : {"A", "EMP1", "BD", "Z99999", "ABCDEF"})
    EXPECT_TRUE(CodigoEmpresaValido(bueno)) << bueno;
  for (const char* malo : {"", "1EMP", "emp1", "ABCDEFG", "A/B", "A.B", "..", "A B", "Ñ1", "A-1"})
    EXPECT_FALSE(CodigoEmpresaValido(QString::fromUtf8(malo))) << malo;
}

TEST(Rutas, FragmentosConBarraInvertida) {
  qputenv("DUVURO_RED", "/srv/red");
  EXPECT_EQ(RutaPlataforma("/d/VZK\\DUVURO\\CONFIG\\DUVURO_R.VZK"),
            "/d/VZK/DUVURO/CONFIG/DUVURO_R.VZK");
  EXPECT_EQ(RutaPlataforma("/d//VZK\\\\TEMP\\"), "/d/VZK/TEMP/");
  EXPECT_EQ(RutaPlataforma("\\\\SRV\\DATOS\\VZK"), "/srv/red/SRV/DATOS/VZK");
  qunsetenv("DUVURO_RED");
  EXPECT_EQ(RutaPlataforma("\\\\SRV\\DATOS"), "/mnt/SRV/DATOS");
  QString disco, ruta;
  DividirRaiz("/home/u/datos/VZK/", disco, ruta);
  EXPECT_EQ(disco, "/home/u/datos");
  EXPECT_EQ(ruta, "/VZK");
}

TEST(Rutas, RaizPorDefecto) {
  const QByteArray antes = qgetenv("DUVURO_RAIZ");
  qunsetenv("DUVURO_RAIZ");
  EXPECT_TRUE(RaizInstalacion().endsWith("/duvuro/VZK")) << RaizInstalacion().toStdString();
  EXPECT_EQ(RaizPuesto(), RaizInstalacion());
  if (!antes.isEmpty()) qputenv("DUVURO_RAIZ", antes);
}

}  // namespace

namespace {

TEST(Aplicacion, SplashDuranteLaApertura) {
  TAplicacion a;
  TVentanaGuionada v;
  a.Procesar(true, 0);  // no main window: nothing
  a.EstablecerVentanaPrincipal(&v);
  a.Procesar(true, 0);
  a.Procesar(false, 40);
  a.ProcesarLabelSplash(2, "Abriendo ficheros");
  a.Tag = 1;
  a.Procesar(false, 80);
  a.ProcesarLabelSplash(3, "no");
  EXPECT_EQ(v.barraPosiciones, QList<int>({0, 40}));
  EXPECT_EQ(v.repintados, 1);
  EXPECT_EQ(v.etiquetas, QStringList({"LabelProceso2|Abriendo ficheros"}));
}

}  // namespace
