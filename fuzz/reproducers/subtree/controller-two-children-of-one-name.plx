<?xml version="1.0" encoding="UTF-8"?>
<INode Object="True" Type="clsPellorController" Name="RC3">
	<Key VT="8">Engine\RC3</Key>
	<clsPellorController Object="True" Property="Tag">
		<m_strProvider VT="8">Quarn.Sim</m_strProvider>
		<m_strCtrlName VT="8">RC3</m_strCtrlName>
		<m_lType>0</m_lType>
		<RSQLCtrlName VT="8">RC3</RSQLCtrlName>
	</clsPellorController>
	<Text VT="8">RC3</Text>
	<ForeColor>-2147483640</ForeColor>
	<INode Object="True" Type="clsPellorItem" Name="A">
		<clsPellorItem Object="True" Property="Tag">
			<m_strVarName VT="8">D100</m_strVarName>
			<m_strItemName VT="8">A</m_strItemName>
			<m_strCtrlName VT="8">RC3</m_strCtrlName>
		</clsPellorItem>
		<Text VT="8">A</Text>
		<ForeColor>-2147483640</ForeColor>
	</INode>
	<INode Object="True" Type="clsPellorItem" Name="A">
		<clsPellorItem Object="True" Property="Tag">
			<m_strVarName VT="8">D200</m_strVarName>
			<m_strItemName VT="8">A</m_strItemName>
			<m_strCtrlName VT="8">RC3</m_strCtrlName>
		</clsPellorItem>
		<Text VT="8">A</Text>
		<ForeColor>-2147483640</ForeColor>
	</INode>
</INode>
