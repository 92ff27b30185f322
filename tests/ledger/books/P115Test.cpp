// The customers and suppliers listing screen on the tiny ledger with a
// few more subaccounts: the defaults and titles, the suppliers listed
// under their own title, a period that hides the order and leaves out the
// customers without lines in it, the period emptied again, the extended
// layout, and the listing date of 0 printed as eight blanks.

#include <gtest/gtest.h>

#include "controls/Entrada.h"
#include "ledger/books/P115.h"
#include "listings/data/Informe.h"
#include "recordbar/EntradaConsulta.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/PantallaLibroPrueba.h"

namespace {

class F115Clientes : public TPantallaLibroPrueba<TF115> {
 protected:
  void SetUp() override {
    TPantallaLibroPrueba<TF115>::SetUp();
    e->Insertar(415, {{"COD", "43000009"}, {"NOM", "Cliente sin apuntes"}, {"TIP", 1}, {"NIF", "B99999999"},
                      {"POB", "Soria"}});
    e->Insertar(415, {{"COD", "40000001"}, {"NOM", "Proveedor P"}, {"NOMCOM", "Suministros P"}, {"TIP", 2},
                      {"NIF", "A87654321"}, {"DIR", "Calle Mayor 1"}, {"PRO", "Soria"}});
  }
  QString Todo() const { return Textos().join('|'); }
};

TEST_F(F115Clientes, ClientesPorDefecto) {
  EXPECT_EQ(p->Datos->Valor().toInt(), 1);
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 1);
  EXPECT_EQ(p->Tipo->Valor().toInt(), 1);
  EXPECT_TRUE(p->Ejercicio->Valor().toString().trimmed().isEmpty());
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Listado de Clientes/Deudores");
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1) << Mensajes().Textos().join('|').toStdString();
  const QString t = Todo();
  for (const char* s : {"43000001", "Cliente A", "B12345678", "43000009", "Soria", "Listado de Clientes/Deudores"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.toStdString();
  EXPECT_FALSE(t.contains("40000001"));
  // Subaccounts of no kind are not customers.
  EXPECT_FALSE(t.contains("57000001"));
  EXPECT_FALSE(p->Informe1->Horizontal);
  EXPECT_TRUE(p->Informe2->Horizontal);
}

TEST_F(F115Clientes, ProveedoresConSuTitulo) {
  p->Datos->setValor(2);
  p->DatosSalidaconCambio();
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Listado de Proveedores/Acreedores");
  p->Tipo->setValor(2);
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  const QString t = Todo();
  for (const char* s : {"40000001", "Proveedor P", "Calle Mayor 1", "Observaciones", "Listado de Proveedores/Acreedores"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << " in " << t.toStdString();
  EXPECT_FALSE(t.contains("43000001"));
  p->Datos->setValor(1);
  p->DatosSalidaconCambio();
  EXPECT_EQ(p->TituloListado->Text().trimmed(), "Listado de Clientes/Deudores");
}

TEST_F(F115Clientes, ConPeriodoSoloLosQueTienenApuntes) {
  p->Ordenacion->setValor(2);
  p->Ejercicio->setValor(QStringLiteral("2015"));
  p->EjercicioSalidaconCambio();
  EXPECT_TRUE(p->Ordenacion->isHidden());
  EXPECT_EQ(p->Ordenacion->Valor().toInt(), 1);
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 1);
  QString t = Todo();
  EXPECT_TRUE(t.contains("43000001")) << t.toStdString();
  EXPECT_FALSE(t.contains("43000009")) << t.toStdString();
  EXPECT_EQ(p->ConsultaMovimientos, nullptr);
  // The period emptied: the order shows again and every customer prints.
  p->Ejercicio->setValor(QString());
  p->EjercicioSalidaconCambio();
  EXPECT_FALSE(p->Ordenacion->isHidden());
  p->Barra1Funcion(1);
  ASSERT_EQ(previews.size(), 2);
  t = Todo();
  EXPECT_TRUE(t.contains("43000001"));
  EXPECT_TRUE(t.contains("43000009"));
}

TEST_F(F115Clientes, FechaCeroSonOchoBlancos) {
  p->Fecha->setValor(0);
  p->Barra1Funcion(1);
  EXPECT_EQ(p->Informe1->Fecha, QString(8, ' '));
  p->Barra1Funcion(7);
  EXPECT_EQ(previews.size(), 1);
}

}  // namespace
