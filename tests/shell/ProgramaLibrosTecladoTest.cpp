// The whole program, offscreen, on the demonstration company (local
// engine): the official books of a year not closed, made by the keyboard
// alone. "Generación de Libros Electrónicos Oficiales" (screen 159) opened
// from the ribbon, Shift+Tab back to the year and the year typed over the
// one proposed, Tab to "Renumerar asientos", Space, F1: the entries
// numbered in date order and LIBROS.PDF in the viewer, its journal listed.
// Then a year with no design typed and F1 pressed at once: refused, the
// folder as it was.

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "filing/P159.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/ProgramaPrueba.h"
#include "support/widgets/Teclado.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// An entry of the year with its two lines (bank against sales), its number
// ASI as stored.
void Asiento(int Codigo, int Fecha, int Tipo, int Asi, const char* Texto, double Importe) {
  const QStringList clave = {Q("2014"), Q("A"), QString::number(Codigo)};
  TValoresAsiento().Entero("FEC", Fecha).Entero("ASITIP", Tipo).Entero("ASI", Asi).GrabarConClave(6, clave);
  for (int lin = 1; lin <= 2; ++lin)
    TValoresAsiento()
        .Entero("FEC", Fecha)
        .Texto("CTA", lin == 1 ? Q("57200001") : Q("70000000"))
        .Texto("DES", Q(Texto))
        .Importe(lin == 1 ? "DEB" : "HAB", Importe)
        .Entero("ASITIP", Tipo)
        .Entero("ASI", Asi)
        .GrabarConClave(7, clave + QStringList{QString::number(lin)});
}

// "code:number" of the year's entries in order of their codes.
QStringList NumerosAsientos() {
  QStringList r;
  const TConsultaAbierta c(AbrirConsulta(6, Q("COD"), Q("COD,ASI"), 0, TCadenaFiltro{Igual(Q("EJE"), Q("2014"))}));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next())
    r << QStringLiteral("%1:%2").arg(c->FieldByName(Q("COD"))->AsInteger()).arg(c->FieldByName(Q("ASI"))->AsInteger());
  return r;
}

// Forgets the test's PDF viewer and closes the program when the steps end.
struct TCerrarLibros {
  TF00& p;
  ~TCerrarLibros() {
    EstablecerVisorPDF(nullptr);
    p.close();
  }
};

// Presses Tab (with Modificadores) until Destino has the focus, at most
// once round any screen; whether it got there.
bool TabHasta(const QWidget* Destino, Qt::KeyboardModifiers Modificadores) {
  for (int n = 0; n < 40; ++n) {
    if (Destino && Teclado::Foco() == Destino) return true;
    Teclado::Pulsar(Qt::Key_Tab, Modificadores);
    QCoreApplication::processEvents();
  }
  return false;
}

TEST(ProgramaLibrosTecladoTest, LibrosDeUnEjercicioAbiertoSoloConTeclado) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QString texto, libros, tecleado;
  QStringList mensajes, vistos, numeros;
  bool abierta = false, renumerarAntes = true, renumerarAlcanzado = false, renumerarDespues = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCerrarLibros cerrar{principal};
    TParametrosActual& p = ParametrosActual();
    TValoresAsiento().Texto("NOM", Q("Ejercicio 2013")).Entero("INI", 20130101).Entero("FIN", 20131231).Entero("MON", 2).GrabarConClave(20, {Q("2013")});
    // 2014 has no closing entry: the year is open.
    TValoresAsiento()
        .Texto("NOM", Q("Ejercicio 2014"))
        .Entero("INI", 20140101)
        .Entero("FIN", 20141231)
        .Entero("MON", 2)
        .Texto("ANT", Q("2013"))
        .Texto("SERAPE", Q("A"))
        .Entero("DOCAPE", 1)
        .GrabarConClave(20, {Q("2014")});
    for (const auto& [cta, nom] : {std::pair{"57200001", "BANCO NORTE"}, std::pair{"70000000", "VENTAS MERCADERIAS"}})
      TValoresAsiento().Texto("NOM", Q(nom)).GrabarConClave(415, {Q(cta)});
    // Entry 3 was posted after entry 2 but is dated before it.
    Asiento(1, 20140101, 3, 1, "Apertura banco", 3000);
    Asiento(2, 20140310, 0, 2, "Venta contado marzo", 1200.5);
    Asiento(3, 20140205, 0, 3, "Venta contado febrero", 80);
    p.Deposito = true;
    p.PeriodoAnterior = Q("2013");
    DatosPrincipal().AnoLibros = 2014;
    CambiarFormatoLibros(principal, 1);
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) {
      vistos << QFileInfo(d.FicheroPDF).fileName();
      if (HayPdfATexto()) texto = TextoPdf(d.FicheroPDF);
    });
    Mensajes().Limpiar();
    if (!EnCinta(principal, 159)) return;
    auto* f = qobject_cast<TF159*>(principal.Pantalla(159));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    // The screen opens at the issue date: Shift+Tab back to the year, typed
    // over the one proposed, then Tab on to the renumbering.
    if (!TabHasta(f->Periodo->findChild<QLineEdit*>(), Qt::ShiftModifier)) return;
    Teclado::Teclear(Q("2014"));
    Teclado::Salir();
    QCoreApplication::processEvents();
    tecleado = f->Periodo->Valor().toString();
    renumerarAntes = f->Renumerar->Valor().toString() == QLatin1String("*");
    renumerarAlcanzado = TabHasta(f->Renumerar->Casilla(), Qt::NoModifier);
    if (!renumerarAlcanzado) return;
    Teclado::Pulsar(Qt::Key_Space);
    QCoreApplication::processEvents();
    renumerarDespues = f->Renumerar->Valor().toString() == QLatin1String("*");
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    numeros = NumerosAsientos();
    libros = QDir(f->Libros.RutaPDF).filePath(Q("LIBROS.PDF"));
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(tecleado, Q("2014"));
  EXPECT_FALSE(renumerarAntes);
  ASSERT_TRUE(renumerarAlcanzado);
  EXPECT_TRUE(renumerarDespues);
  // Only the reminder of the telematic presentation: no refusal.
  EXPECT_EQ(mensajes,
            QStringList{Q("Le recordamos que la Ley 14/2013, de 27 de Septiembre, de apoyo a los emprendedores y su "
                          "internacionalización,|en su Artículo 18 establece la obligatoriedad de presentación "
                          "telemática de los Libros en el Registro Mercantil")});
  // Numbered in date order: the February entry second.
  EXPECT_EQ(numeros, (QStringList{"1:1", "2:3", "3:2"}));
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_GE(PaginasPdf(libros), 1);
  if (HayPdfATexto()) {
    EXPECT_TRUE(texto.contains(Q("Libro de diario Ejercicio 2014"))) << texto.toStdString();
    EXPECT_LT(texto.indexOf(Q("Venta contado febrero")), texto.indexOf(Q("Venta contado marzo"))) << texto.toStdString();
  }
}

// Books for a year the program has no design for, its code typed and F1
// pressed in the field, are refused for that year (never run for the year
// read before it), and the refusal leaves the books' folder as the run
// before left it: LIBROS.PDF there, byte for byte.
TEST(ProgramaLibrosTecladoTest, UnEjercicioSinDisenoSeRechazaYDejaLaCarpeta) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  QStringList mensajes, vistos, antes, despues;
  bool abierta = false;
  const auto contenido = [](const QString& Carpeta) {
    QStringList r;
    for (const QFileInfo& f : QDir(Carpeta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
      QFile x(f.absoluteFilePath());
      r << f.fileName() + Q(" ") + (x.open(QIODevice::ReadOnly) ? QString::number(qHash(x.readAll())) : Q("?"));
    }
    return r;
  };
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    const TCerrarLibros cerrar{principal};
    TParametrosActual& p = ParametrosActual();
    for (const int ano : {2014, 2027})
      TValoresAsiento()
          .Texto("NOM", QStringLiteral("Ejercicio %1").arg(ano))
          .Entero("INI", ano * 10000 + 101)
          .Entero("FIN", ano * 10000 + 1231)
          .Entero("MON", 2)
          .GrabarConClave(20, {QString::number(ano)});
    Asiento(1, 20140101, 3, 1, "Apertura banco", 3000);
    Asiento(1, 20270101, 3, 1, "Apertura banco", 3000);
    p.Deposito = true;
    p.PeriodoAnterior = Q("2014");
    DatosPrincipal().AnoLibros = 2014;
    CambiarFormatoLibros(principal, 1);
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { vistos << QFileInfo(d.FicheroPDF).fileName(); });
    if (!EnCinta(principal, 159)) return;
    auto* f = qobject_cast<TF159*>(principal.Pantalla(159));
    if (!f) return;
    abierta = true;
    QCoreApplication::processEvents();
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    antes = contenido(f->Libros.RutaPDF);
    Mensajes().Limpiar();
    if (!TabHasta(f->Periodo->findChild<QLineEdit*>(), Qt::ShiftModifier)) return;
    Teclado::Teclear(Q("2027"));
    Teclado::Pulsar(Qt::Key_F1);
    QCoreApplication::processEvents();
    mensajes = Mensajes().Textos();
    despues = contenido(f->Libros.RutaPDF);
  };
  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(abierta) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(vistos, QStringList{"LIBROS.PDF"});
  EXPECT_TRUE(antes.join(' ').contains(Q("LIBROS.PDF "))) << antes.join('\n').toStdString();
  EXPECT_EQ(mensajes, QStringList{Q("El programa no está actualizado para emitir la Legalización de Libros|del "
                                    "ejercicio 2027")});
  EXPECT_EQ(despues.join('\n').toStdString(), antes.join('\n').toStdString());
}

}  // namespace
