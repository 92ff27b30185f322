// The calendar window: the date shown first, the day picked with the mouse
// or the keys, today, cancelling, and the pictures' hover twins. Today is
// 10 March 2015.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "controls/FormularioCalendario.h"
#include "platform/rtl/Reloj.h"
#include "support/ImprimirQt.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }

namespace {

class Calendario : public ::testing::Test {
 protected:
  void SetUp() override { FijarReloj(QDateTime(QDate(2015, 3, 10), QTime(9, 5))); }

  // Opens the window with Fecha and runs the action in it.
  bool Abrir(const QString& Fecha, const std::function<void(TVentanaCalendario*)>& Accion) {
    calendario.Fecha = Fecha;
    calendario.Left = 40;
    calendario.Top = 60;
    AlMostrarseModal([&, Accion](QWidget* v) {
      ventana = qobject_cast<TVentanaCalendario*>(v);
      ASSERT_NE(ventana, nullptr);
      sitio = v->pos();
      mostrada = ventana->Calendario->selectedDate();
      Accion(ventana);
    });
    return calendario.Execute();
  }

  // Clicks the cell of a day of the month shown.
  static void PulsarDia(TVentanaCalendario* v, int Dia) {
    auto* tabla = v->Calendario->findChild<QAbstractItemView*>();
    ASSERT_NE(tabla, nullptr);
    QAbstractItemModel* modelo = tabla->model();
    for (int f = 1; f < modelo->rowCount(); ++f) {
      for (int c = 0; c < modelo->columnCount(); ++c) {
        const QModelIndex i = modelo->index(f, c);
        // Days of the months around come before the 1st or after the 28th.
        const bool fuera = (f <= 1 && modelo->data(i).toInt() > 7) || (f >= 5 && modelo->data(i).toInt() < 15);
        if (modelo->data(i).toInt() != Dia || fuera) continue;
        QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, tabla->visualRect(i).center());
        return;
      }
    }
    ADD_FAILURE() << "no cell for day " << Dia;
  }

  TFormularioCalendario calendario;
  TVentanaCalendario* ventana = nullptr;
  QPoint sitio;
  QDate mostrada;
};

TEST_F(Calendario, AbreEnLaFechaDadaYTomaElDiaPulsado) {
  EXPECT_TRUE(Abrir("29022016", [](TVentanaCalendario* v) {
    EXPECT_EQ(v->windowTitle(), "Calendario");
    EXPECT_EQ(v->size(), QSize(181, 235));
    EXPECT_TRUE(v->windowFlags() & Qt::FramelessWindowHint);
    PulsarDia(v, 15);
  }));
  EXPECT_EQ(mostrada, QDate(2016, 2, 29));
  EXPECT_EQ(calendario.MesActual, 2);
  EXPECT_EQ(sitio, QPoint(40, 60));
  EXPECT_EQ(calendario.Fecha, "15022016");
}

TEST_F(Calendario, VacioAbreEnHoyYConIntroTomaElDiaElegido) {
  EXPECT_TRUE(Abrir("", [](TVentanaCalendario*) {
    Teclado::Pulsar(Qt::Key_Down);  // a week later
    Teclado::Pulsar(Qt::Key_Return);
  }));
  EXPECT_EQ(mostrada, QDate(2015, 3, 10));
  EXPECT_EQ(calendario.MesActual, 3);
  EXPECT_EQ(calendario.Fecha, "17032015");
}

TEST_F(Calendario, EscapeCancelaSinTocarLaFecha) {
  EXPECT_FALSE(Abrir("05012015", [](TVentanaCalendario*) { Teclado::Pulsar(Qt::Key_Escape); }));
  EXPECT_EQ(calendario.Fecha, "05012015");
}

TEST_F(Calendario, CancelarYHoy) {
  EXPECT_FALSE(Abrir("05012015", [](TVentanaCalendario* v) { QTest::mouseClick(v->BotonCancelar, Qt::LeftButton); }));
  EXPECT_EQ(calendario.Fecha, "05012015");
  EXPECT_TRUE(Abrir("05012015", [](TVentanaCalendario* v) { QTest::mouseClick(v->BotonHoy, Qt::LeftButton); }));
  EXPECT_EQ(calendario.Fecha, "10032015");
}

TEST_F(Calendario, PulsarElMesNoCierraNiEligeYCambiarDeMesTampoco) {
  EXPECT_TRUE(Abrir("29022016", [](TVentanaCalendario* v) {
    auto* mes = v->Calendario->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(mes, nullptr);
    // The month caption opens its list of months, which is closed again.
    QTimer::singleShot(0, [] {
      if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    });
    QTest::mouseClick(mes, Qt::LeftButton);
    QTest::mouseClick(v->Calendario->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar")),
                      Qt::LeftButton, {}, QPoint(2, 2));
    v->Calendario->showNextMonth();
    EXPECT_TRUE(v->isVisible());
    PulsarDia(v, 3);
  }));
  EXPECT_EQ(calendario.Fecha, "03032016");
  // MesActual is the month shown at opening.
  EXPECT_EQ(calendario.MesActual, 2);
}

TEST_F(Calendario, LosGemelosResaltadosAlPasarElRaton) {
  TVentanaCalendario v;
  v.show();
  auto entrar = [](QWidget* w) {
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &e);
  };
  auto salir = [](QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
  };
  auto visibles = [&] {
    return QList<bool>({v.BotonHoy->isVisible(), v.BotonHoyActivo->isVisible(), v.BotonCancelar->isVisible(),
                        v.BotonCancelarActivo->isVisible()});
  };
  EXPECT_EQ(visibles(), QList<bool>({true, false, true, false}));
  EXPECT_EQ(v.BotonHoyActivo->pos(), v.BotonHoy->pos());
  EXPECT_EQ(v.BotonCancelarActivo->pos(), v.BotonCancelar->pos());
  entrar(v.BotonHoy);
  EXPECT_EQ(visibles(), QList<bool>({false, true, true, false}));
  entrar(v.BotonCancelar);
  EXPECT_EQ(visibles(), QList<bool>({true, false, false, true}));
  salir(v.BotonCancelarActivo);
  EXPECT_EQ(visibles(), QList<bool>({true, false, true, false}));
}

TEST(TextoCalendario, OchoCifrasDiaMesAno) {
  EXPECT_EQ(TextoFechaCalendario(QDate(2016, 2, 29)), "29022016");
  EXPECT_EQ(FechaDeTextoCalendario("29022016"), QDate(2016, 2, 29));
  EXPECT_FALSE(FechaDeTextoCalendario("30022016").isValid());
  EXPECT_FALSE(FechaDeTextoCalendario("2902201").isValid());
  EXPECT_FALSE(FechaDeTextoCalendario("29-02-16").isValid());
}

}  // namespace
